-- s = s + i * 2 - 1 for i from 0 while below 10,000,000 (bench/vm/ScriptPrograms.cpp: arith).
local run = dofile((arg[0]:match("(.*/)") or "./") .. "run.lua")
run(function()
  local s, i = 0, 0
  while i < 10000000 do
    s = s + i * 2 - 1
    i = i + 1
  end
  return s
end)
