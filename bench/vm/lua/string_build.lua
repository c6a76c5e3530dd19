-- A text built of 1,000 pieces "ab", 100 times (bench/vm/ScriptPrograms.cpp: string_build).
local run = dofile((arg[0]:match("(.*/)") or "./") .. "run.lua")
run(function()
  local s, r = "", 0
  while r < 100 do
    s = ""
    local i = 0
    while i < 1000 do
      s = s .. "ab"
      i = i + 1
    end
    r = r + 1
  end
  return #s
end)
