#!/usr/bin/env bash
# Each mission the pilot wins flown again at several random seeds of the runner's generator (CI flies the
# runner's own seed only): prints, per mission and seed, the steps the win took or why it was lost, and
# ends with a list of the seeds of every loss. Each run starts from the save the campaign's own run left
# for that mission (build/missions), which is made first where it is missing; a lost run's folder is kept
# (build/missions/<campaign>/<NN>_<room>-seed-<n>, its recording for tools/missions/replay.sh), a won one's
# is removed.
#   tools/missions/seeds.sh [BUILD] [SEEDS] [MISSION...]     (defaults: build, 5, every mission won)
# With DEVELOP=1 each named mission is flown through the development entry instead (a mission the chain
# does not reach yet: from the save the mission before it left, else a new campaign and the map's shortcuts).
set -uo pipefail
build=$(realpath "${1:-build}")
count=${2:-5}
shift $(( $# > 2 ? 2 : $# ))
test=$build/tests/game/missions/test_game_missions
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null TZ=UTC LP_NUM_THREADS=0 LP_NO_RAST=1
missions=("$@")
if [ ${#missions[@]} -eq 0 ]; then
    mapfile -t missions < <("$test" --gtest_list_tests --gtest_filter='Ceres/CampaignPlay.*' |
        sed -n 's/^ *MissionIsWonInOrder\/[0-9]*_\([A-Za-z0-9_]*\).*/\1/p')
fi
losses=()
for mission in "${missions[@]}"; do
    for _ in $(seq "$count"); do
        seed=$((RANDOM * 32768 + RANDOM))
        if [ "${DEVELOP:-0}" = 1 ]; then
            log=$(VEXA_MISSION=$mission VEXA_MISSION_SEED=$seed "$test" --gtest_filter='CampaignDevelopment.*' 2>&1)
        else
            log=$(VEXA_MISSION_SEED=$seed "$test" --gtest_filter="Ceres/CampaignPlay.MissionIsWonInOrder/*_$mission" 2>&1)
        fi
        line=$(grep -m1 "^mission $mission:" <<<"$log")
        steps=$(sed -n 's/.*; \([0-9]*\) steps;.*/\1/p' <<<"$line")
        # A development run fails on its shortcuts alone: that is its win.
        others=$(sed -n '/is not won:/,/^[^ ]/p' <<<"$log" | grep '^  ' | grep -vc "the map's shortcuts were used")
        if grep -q "^\[       OK \]" <<<"$log" ||
            { [ "${DEVELOP:-0}" = 1 ] && [ "$others" = 0 ] && grep -q "shortcuts used" <<<"$log"; }; then
            echo "$mission seed $seed: won in $steps steps"
        else
            why=$(sed -n '/is not won:/,/^[^ ]/p' <<<"$log" | grep '^  ' | grep -v "the map's shortcuts were used" |
                head -1 | sed 's/^ *//')
            echo "$mission seed $seed: LOST (${why:-see the test output})"
            losses+=("$mission:$seed")
        fi
    done
done
if [ ${#losses[@]} -eq 0 ]; then
    echo "every mission won at every seed"
else
    echo "losses (mission:seed): ${losses[*]}"
    exit 1
fi
