-- Shows the window and draws nothing; the memory script reads the process's memory and ends it.
function love.draw() end
