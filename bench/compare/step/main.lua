-- The game step's work in plain tables: N movers, each update adds the speeds to the place, turns a
-- speed round at the room's edges and counts one field up. Each update is timed with love.timer; after a
-- warm-up, 600 of them give the figures, printed as one line, and the run ends.
--   love bench/compare/step --count=N
local count = 10000
local warmup, frames = 60, 600
local width, height = 1024, 768
local movers = {}
local times = {}
local done = 0

function love.load(args)
    for _, a in ipairs(args) do
        local n = a:match("^%-%-count=(%d+)$")
        if n then count = tonumber(n) end
    end
    for i = 0, count - 1 do
        movers[i + 1] = {x = i % 1024, y = i % 768, hspeed = i % 7 - 3, vspeed = i % 5 - 2, steps = 0}
    end
end

local function step()
    for i = 1, count do
        local m = movers[i]
        m.x = m.x + m.hspeed
        m.y = m.y + m.vspeed
        if m.x < 0 or m.x > width then m.hspeed = -m.hspeed end
        if m.y < 0 or m.y > height then m.vspeed = -m.vspeed end
        m.steps = m.steps + 1
    end
end

function love.update()
    local start = love.timer.getTime()
    step()
    local took = love.timer.getTime() - start
    done = done + 1
    if done > warmup then times[#times + 1] = took end
    if #times == frames then
        table.sort(times)
        local sum = 0
        for _, t in ipairs(times) do sum = sum + t end
        print(string.format("step count=%d min_ms=%.5f median_ms=%.5f mean_ms=%.5f steps=%d", count,
                            times[1] * 1e3, times[math.floor(#times / 2) + 1] * 1e3, sum / #times * 1e3, movers[1].steps))
        io.stdout:flush()
        love.event.quit()
    end
end
