-- The requests of a crowd of games, for wrk. After wrk's own arguments: MODE PLAYERS CODES, where MODE is
--   fill   each thread registers and ranks its share of the players, one request at a time, and writes the friend
--          codes to the file CODES; run it with as many connections as threads;
--   board  board reads with as many friends as a game may follow;
--   mixed  what games send, in the proportions of a busy evening.
-- Requests come through the server's proxy address, each from a made-up player address, as behind a TLS proxy.

local board = "semaine:2025-W10"
local maxScore = 79999
local maxFriends = 50
local save = '{"Filler":"' .. string.rep("x", 4000) .. '"}' -- about a well-advanced profile
local report = '{"kind":"night","playerId":"","appVersion":"1.0","device":"load","payload":"' ..
    string.rep("x", 200) .. '"}'

local threads = {}
local mode, players, codesPath
local friendCodes = {}

function setup(thread)
    thread:set("threadIndex", #threads)
    table.insert(threads, thread)
end

local function http(path, body)
    local headers = {
        ["Content-Type"] = "application/json",
        ["X-Forwarded-For"] = string.format("10.%d.%d.%d", math.random(0, 255), math.random(0, 255),
            math.random(1, 254)),
    }
    if body == nil then
        return wrk.format("GET", "/game/" .. path, headers)
    end
    return wrk.format("POST", "/game/" .. path, headers, body)
end

local function playerId(player)
    return string.format("%036d", player)
end

local function code(player)
    return string.format("%016d", player)
end

local function as(player, fields)
    return string.format('{"playerId":"%s","code":"%s"%s}', playerId(player), code(player), fields)
end

local function boardRead(player)
    local friends = {}
    for i = 1, maxFriends do
        friends[i] = '"' .. friendCodes[math.random(#friendCodes)] .. '"'
    end
    return http("ranks/board", string.format('{"board":"%s","playerId":"%s","friends":[%s]}', board,
        playerId(player), table.concat(friends, ",")))
end

local function submit(player)
    return http("ranks/submit", as(player, string.format(',"board":"%s","score":%d', board,
        math.random(0, maxScore))))
end

-- Weights out of 100.
local mixed = {
    { 30, boardRead },
    { 25, submit },
    { 25, function(player) return http("account/save", as(player, ',"save":' .. string.format("%q", save))) end },
    { 10, function() return http("telemetry", '{"events":[' .. report .. ',' .. report .. ',' .. report .. ']}') end },
    { 6,  function() return http("app/version") end },
    { 2,  function(player) return http("account/name", as(player, ',"nameTitle":1,"namePlace":2')) end },
    { 2,  function(player) return http("account/restore", string.format('{"code":"%s"}', code(player))) end },
}

-- fill: player after player of this thread's share, each registered then ranked.
local nextPlayer, registering, stride

function init(args)
    mode, players, codesPath = args[1], tonumber(args[2]), args[3]
    math.randomseed(os.time() + threadIndex)
    if mode == "fill" then
        stride = tonumber(args[4])
        nextPlayer, registering = threadIndex, true
    else
        for line in io.lines(codesPath) do
            table.insert(friendCodes, line)
        end
    end
end

function request()
    if mode == "fill" then
        if registering then
            return http("account/register", as(nextPlayer, string.format(',"nameTitle":%d,"namePlace":%d',
                nextPlayer % 40, nextPlayer % 41)))
        end
        return submit(nextPlayer)
    elseif mode == "board" then
        return boardRead(math.random(0, players - 1))
    end
    local pick, player = math.random(1, 100), math.random(0, players - 1)
    for _, kind in ipairs(mixed) do
        pick = pick - kind[1]
        if pick <= 0 then
            return kind[2](player)
        end
    end
end

local found = {}

function response(status, headers, body)
    if mode ~= "fill" then
        return
    end
    if status ~= 200 then
        io.stderr:write("refused: " .. status .. " " .. body .. "\n")
    end
    if registering then
        table.insert(found, body:match('"friendCode":"(%w+)"'))
    else
        nextPlayer = nextPlayer + stride
    end
    registering = not registering
    if nextPlayer >= players then
        local codes = io.open(codesPath, "a")
        codes:write(table.concat(found, "\n"), "\n")
        codes:close()
        wrk.thread:stop()
    end
end

-- One line of JSON: requests a second, refusals and failures, and the latency in milliseconds.
function done(summary, latency, requests)
    local errors = summary.errors
    io.write(string.format(
        '{"requestsPerSecond": %d, "notOk": %d, "failed": %d, "medianMs": %.2f, "p99Ms": %.2f}\n',
        summary.requests / (summary.duration / 1e6), errors.status,
        errors.connect + errors.read + errors.write + errors.timeout,
        latency:percentile(50) / 1000, latency:percentile(99) / 1000))
end
