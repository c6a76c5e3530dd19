-- A map of 1,000 keys "k0" .. "k999" walked key by key, 1,000 times: the next key and the value by a call
-- each, as the bytecode does with ds_map_find_next and ds_map_find_value (bench/vm/ScriptPrograms.cpp: map_walk).
local run = dofile((arg[0]:match("(.*/)") or "./") .. "run.lua")
local m = {}
for i = 0, 999 do m["k" .. i] = i end
local next = next
run(function()
  local s, r = 0, 0
  while r < 1000 do
    local k = next(m)
    local j = 0
    while j < 1000 do
      s = s + m[k]
      k = next(m, k)
      j = j + 1
    end
    r = r + 1
  end
  return s
end)
