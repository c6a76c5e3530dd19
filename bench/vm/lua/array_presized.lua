-- An array of 32,000 items made at its size, then filled and summed 30 times
-- (bench/vm/ScriptPrograms.cpp: array_presized). Lua's tables count from 1.
local run = dofile((arg[0]:match("(.*/)") or "./") .. "run.lua")
run(function()
  local s, a = 0, {}
  for n = 1, 32000 do a[n] = 0 end
  local r = 0
  while r < 30 do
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
