-- A new array of 32,000 items grown by its fill, then summed, 30 times
-- (bench/vm/ScriptPrograms.cpp: array_growing). Lua's tables count from 1.
local run = dofile((arg[0]:match("(.*/)") or "./") .. "run.lua")
run(function()
  local s, r = 0, 0
  while r < 30 do
    local a = {}
    local i = 1
    while i <= 32000 do
      a[i] = i - 1
      i = i + 1
    end
    i = 1
    while i <= 32000 do
      s = s + a[i]
      i = i + 1
    end
    r = r + 1
  end
  return s
end)
