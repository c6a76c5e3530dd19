-- A 1024 x 768 window without vsync, so a frame takes what its drawing takes.
function love.conf(t)
    t.window.title = "sprites"
    t.window.width = 1024
    t.window.height = 768
    t.window.vsync = 0
    t.modules.audio = false
    t.modules.sound = false
    t.modules.joystick = false
    t.modules.physics = false
    t.modules.video = false
end
