-- 1,000,000 calls of a two-argument built-in (bench/vm/ScriptPrograms.cpp: builtins).
local run = dofile((arg[0]:match("(.*/)") or "./") .. "run.lua")
local max = math.max
run(function()
  local s, i = 0, 0
  while i < 1000000 do
    s = s + max(i, 500000)
    i = i + 1
  end
  return s
end)
