-- 1,000,000 calls of a two-argument script (bench/vm/ScriptPrograms.cpp: calls).
local run = dofile((arg[0]:match("(.*/)") or "./") .. "run.lua")
local function add2(a, b)
  return a + b
end
run(function()
  local s, i = 0, 0
  while i < 1000000 do
    s = add2(s, i)
    i = i + 1
  end
  return s
end)
