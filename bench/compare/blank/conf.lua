-- A blank window of the game's size (1280 x 720), for the memory a window costs: nothing drawn, no sound.
function love.conf(t)
    t.window.title = "blank"
    t.window.width = 1280
    t.window.height = 720
    t.modules.audio = false
    t.modules.sound = false
end
