-- Times a program's work function: run it `repeats` times (the script's first argument, default 3) and
-- print the fastest and the median time in milliseconds of CPU time, and the work's result.
return function(work)
  local repeats = tonumber(arg and arg[1]) or 3
  local times, result = {}, nil
  for n = 1, repeats do
    collectgarbage()
    local start = os.clock()
    result = work()
    times[n] = (os.clock() - start) * 1000
  end
  table.sort(times)
  print(string.format("min_ms=%.4f median_ms=%.4f result=%s", times[1], times[(repeats + 1) // 2], tostring(result)))
end
