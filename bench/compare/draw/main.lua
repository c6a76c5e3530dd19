-- N moving 16 x 16 sprites of one image (four frames of a 64 x 16 page: a disc with soft transparent
-- edges in a different colour on each) in a 1024 x 768 window, each moved and drawn every frame. Prints
-- the frame time at the given counts (median of four frames after one to warm up, timed from present to
-- present) and the largest count whose frame fits in 1/60 s (within 2%): doubled from 250 until a frame
-- does not fit, then halved between; 0 when 250 does not fit, 64,000 when that does.
--   love bench/compare/draw [--frame=N ...] [--no-search]
local width, height, kFrames = 1024, 768, 4
local image, quads
local sprites = {}

-- (a * b) mod 2^32 for 32-bit a and b, exact in doubles.
local function mul32(a, b)
    local alo, ahi = a % 65536, math.floor(a / 65536)
    local blo, bhi = b % 65536, math.floor(b / 65536)
    local mid = (ahi * blo + alo * bhi) % 65536
    return (mid * 65536 + alo * blo) % 4294967296
end

-- The same sprites every time for a count: positions and speeds from a fixed sequence.
local function place(count)
    local seed = 12345
    local function next()
        seed = (mul32(seed, 1103515245) + 12345) % 4294967296
        return math.floor(seed / 256)
    end
    sprites = {}
    for i = 1, count do
        local s = {}
        s.x = next() % (width - 16)
        s.y = next() % (height - 16)
        s.dx = (next() % 7 - 3) * 0.75
        s.dy = (next() % 7 - 3) * 0.75
        s.frame = next() % 4 + 1
        sprites[i] = s
    end
end

local function makeImage()
    local data = love.image.newImageData(64, 16)
    local colours = {{0xFF, 0x40, 0x80}, {0x40, 0xFF, 0x80}, {0x80, 0x40, 0xFF}, {0xFF, 0xD0, 0x40}}
    for f = 0, 3 do
        for y = 0, 15 do
            for x = 0, 15 do
                local dx, dy = x - 7.5, y - 7.5
                local d = dx * dx + dy * dy
                local alpha = d < 36 and 255 or (d < 64 and math.floor(255 * (64 - d) / 28) or 0)
                local c = colours[f + 1]
                data:setPixel(f * 16 + x, y, c[1] / 255, c[2] / 255, c[3] / 255, alpha / 255)
            end
        end
    end
    image = love.graphics.newImage(data)
    quads = {}
    for f = 0, 3 do quads[f + 1] = love.graphics.newQuad(f * 16, 0, 16, 16, 64, 16) end
end

local function frame()
    love.event.pump()
    love.graphics.clear(0x20 / 255, 0x20 / 255, 0x30 / 255, 1)
    love.graphics.setBlendMode("alpha")
    for i = 1, #sprites do
        local s = sprites[i]
        s.x = s.x + s.dx
        s.y = s.y + s.dy
        if s.x < 0 or s.x > width - 16 then s.dx = -s.dx end
        if s.y < 0 or s.y > height - 16 then s.dy = -s.dy end
        love.graphics.draw(image, quads[s.frame], s.x, s.y)
    end
    love.graphics.present()
end

local function frameMs(count)
    place(count)
    frame()
    local times = {}
    local last = love.timer.getTime()
    for i = 1, kFrames do
        frame()
        local now = love.timer.getTime()
        times[i] = now - last
        last = now
    end
    table.sort(times)
    return times[math.floor(#times / 2) + 1] * 1e3
end

local function heldAt60()
    local budget = 1000 / 60
    local function fits(count) return frameMs(count) <= budget end
    local low = 250
    if not fits(low) then return 0 end
    local high = low * 2
    while high < 64000 and fits(high) do low, high = high, high * 2 end
    if high >= 64000 and fits(64000) then return 64000 end
    while high - low > math.floor(low / 50) do
        local mid = math.floor((low + high) / 2)
        if fits(mid) then low = mid else high = mid end
    end
    return low
end

function love.run()
    local counts, search = {}, true
    for _, a in ipairs(arg) do
        local n = a:match("^%-%-frame=(%d+)$")
        if n then counts[#counts + 1] = tonumber(n) end
        if a == "--no-search" then search = false end
    end
    io.stderr:write("renderer: " .. table.concat({love.graphics.getRendererInfo()}, " / ") .. "\n")
    makeImage()
    for _, n in ipairs(counts) do
        print(string.format("draw frame count=%d ms=%.3f", n, frameMs(n)))
        io.stdout:flush()
    end
    if search then
        print(string.format("draw n_at_60fps=%d", heldAt60()))
        io.stdout:flush()
    end
    return function() return 0 end
end
