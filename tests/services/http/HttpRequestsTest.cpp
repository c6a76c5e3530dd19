// HTTP requests against a loopback server: queueing past 8 workers, progress, headers, the result forms,
// hostile servers, and the refused URLs, redirects and header texts.
#include <fstream>
#include <iterator>

#include "runner/ds/DSServices.h"
#include "runner/ds/buffer/BufferTable.h"
#include "runner/ds/buffer/IBuffer.h"
#include "tests/services/http/HttpTestSupport.h"

namespace {

// Runs the HTTP built-ins against a loopback server whose responder decides what each connection
// receives; Fixed makes one that gives the same bytes every time. A request built-in returns an id
// at once, a worker does the transfer, and PumpUntil lets the runner deliver it into progress_ and
// results_, where ResultFor finds it by id. Where a responder calls Hold, the test must call
// Release before that answer can arrive.
LoopbackServer::Responder Fixed(const std::string& response)
{
    return [response](const std::string&, int socket, LoopbackServer&) { LoopbackServer::Send(socket, response); };
}

TEST_F(HttpTest, APostBehindEightRunningRequestsWaitsAndStartsOldestFirst)
{
    LoopbackServer server([](const std::string& request, int socket, LoopbackServer& s) {
        // Only /hold and /post wait for a release. /later is answered at once, so any delay it
        // shows comes from the queue.
        if (request.find("/hold") != std::string::npos || request.find("/post") != std::string::npos) s.Hold();
        LoopbackServer::Send(socket, Response("done"));
    });
    // Fills all 8 worker places, so the two requests that follow have to queue.
    for (int i = 0; i < 8; ++i) ASSERT_GE(Run("http_get", {server.Url("/hold").c_str()}).real(), 0);
    double post = Run("http_post_string", {server.Url("/post").c_str(), "a=1"}).real();
    double get = Run("http_get", {server.Url("/later").c_str()}).real();
    EXPECT_EQ(Http_RunningWorkers(), 8);
    EXPECT_EQ(Async_FindRequest(int32_t(post))->state, kHttpQueuedPost);
    EXPECT_EQ(Async_FindRequest(int32_t(get))->state, kHttpQueuedGet);

    // One worker ends: the oldest queued request (the POST) takes its place, the GET waits on.
    server.Release(1);
    // Pumping is what notices the finished worker and starts the next request, so the state is
    // checked inside the loop.
    ASSERT_TRUE(PumpUntil([&] { return Async_FindRequest(int32_t(post))->state != kHttpQueuedPost; }));
    EXPECT_EQ(Http_RunningWorkers(), 8);
    EXPECT_EQ(Async_FindRequest(int32_t(get))->state, kHttpQueuedGet);
    EXPECT_EQ(results_.size(), 1u);
    // The POST's worker runs on its own thread: wait until the server has its request, so that the order
    // the server sees below is the order the requests started in, not the threads' scheduling.
    ASSERT_TRUE(PumpUntil([&] {
        for (const std::string& request : server.Requests())
            if (request.rfind("POST /post", 0) == 0) return true;
        return false;
    }));

    // Seven /hold requests and the POST are still held, and 9 releases cover them all.
    server.Release(9);
    // Eight /hold requests, the POST and the GET make 10 results.
    ASSERT_TRUE(PumpUntil([&] { return results_.size() == 10; }));
    EXPECT_EQ(ResultFor(post)->text("result"), "done");
    EXPECT_EQ(ResultFor(get)->text("result"), "done");
    std::vector<std::string> requests = server.Requests();
    ASSERT_EQ(requests.size(), 10u);
    size_t postAt = 0, laterAt = 0;
    for (size_t i = 0; i < requests.size(); ++i) {
        // rfind with position 0 matches only at the start, so this tests for a prefix.
        if (requests[i].rfind("POST /post", 0) == 0) postAt = i;
        if (requests[i].rfind("GET /later", 0) == 0) laterAt = i;
    }
    EXPECT_LT(postAt, laterAt);
    EXPECT_NE(requests[postAt].find("Content-Type: application/x-www-form-urlencoded"), std::string::npos);
    // The body comes last in the request, so the final 3 characters must be "a=1".
    EXPECT_EQ(requests[postAt].substr(requests[postAt].size() - 3), "a=1");
}

TEST_F(HttpTest, AResponseWithoutLengthGivesProgressWithLengthMinusOne)
{
    LoopbackServer server([](const std::string&, int socket, LoopbackServer& s) {
        // No Content-Length is sent, so only the closing connection marks the end of the body.
        // Holding after "first-" forces a progress event while the transfer is still open.
        LoopbackServer::Send(socket, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nfirst-");
        s.Hold();
        LoopbackServer::Send(socket, "second");
    });
    double id = Run("http_get", {server.Url("/stream").c_str()}).real();
    ASSERT_TRUE(PumpUntil([&] { return !progress_.empty(); }));
    server.Release();
    ASSERT_TRUE(PumpUntil([&] { return ResultFor(id) != nullptr; }));
    EXPECT_EQ(progress_[0].real("id"), id);
    EXPECT_EQ(progress_[0].real("contentLength"), -1);
    // "first-" is 6 bytes, and the rest cannot have been sent before the release. The length of -1
    // above means that it is not known.
    EXPECT_EQ(progress_[0].real("sizeDownloaded"), 6);
    EXPECT_EQ(progress_[0].text("url"), server.Url("/stream"));
    EXPECT_EQ(ResultFor(id)->text("result"), "first-second");
    EXPECT_EQ(ResultFor(id)->real("status"), 0);
    EXPECT_EQ(ResultFor(id)->real("http_status"), 200);
}

TEST_F(HttpTest, AHeaderSentTwiceKeepsItsFirstValue)
{
    LoopbackServer server(Fixed(Response("x", "X-Twice: one\r\nX-Twice: two\r\nX-Other: three\r\n", 404)));
    double id = Run("http_get", {server.Url("/h").c_str()}).real();
    ASSERT_TRUE(PumpUntil([&] { return ResultFor(id) != nullptr; }));
    const Delivered& d = *ResultFor(id);
    EXPECT_EQ(d.headers.at("X-Twice"), "one");
    EXPECT_EQ(d.headers.at("X-Other"), "three");
    // The status line comes in with the headers but must not turn into one.
    EXPECT_EQ(d.headers.count("HTTP/1.1 404 OK"), 0u);
    EXPECT_EQ(d.real("http_status"), 404);
}

TEST_F(HttpTest, ARequestIntoABufferAtPositionZeroGivesTheBytesReceived)
{
    // The length is given explicitly because the third byte is zero and would otherwise end the
    // string after 2 bytes.
    LoopbackServer server(Fixed(Response(std::string("\x01\x02\x00\x03", 4))));
    // Created with 1 byte, less than the 4 that arrive, so the later size check shows that even a
    // fixed buffer was made larger for the response.
    int32_t buffer = Buffer_Create(1, BUFFER_FIXED, 1);
    int32_t headers = DS_CreateMap();
    // A number as the last argument names a buffer that receives the response, while a string
    // there is sent as the body, as in the next test.
    double id = Run("http_request", {server.Url("/b").c_str(), "GET", headers, buffer}).real();
    ASSERT_TRUE(PumpUntil([&] { return ResultFor(id) != nullptr; }));
    const Delivered& d = *ResultFor(id);
    // With a buffer, "result" is the number of bytes received instead of the text.
    EXPECT_EQ(d.real("result"), 4);
    EXPECT_EQ(d.real("contentLength"), 4);
    EXPECT_EQ(d.real("sizeDownloaded"), 4);
    IBuffer* b = Buffer_Get(buffer);
    ASSERT_GE(b->size, 4);
    // The position moves past the received bytes: it started at 0 and 4 arrived.
    EXPECT_EQ(b->position, 4);
    EXPECT_EQ(memcmp(b->GetData(), "\x01\x02\x00\x03", 4), 0);
}

TEST_F(HttpTest, AFullRequestSendsItsMethodHeadersAndBody)
{
    LoopbackServer server(Fixed(Response("ok")));
    int32_t headers = DS_CreateMap();
    DS_MapAddString(headers, "X-Key", "k1");
    double id = Run("http_request", {server.Url("/put").c_str(), "PUT", headers, "payload"}).real();
    ASSERT_TRUE(PumpUntil([&] { return ResultFor(id) != nullptr; }));
    EXPECT_EQ(ResultFor(id)->text("result"), "ok");
    std::string request = server.Requests().at(0);
    // Checks the start of the request, so the method, path and version must be its very first
    // line.
    EXPECT_EQ(request.rfind("PUT /put HTTP/1.1\r\n", 0), 0u) << request;
    EXPECT_NE(request.find("\r\nX-Key: k1\r\n"), std::string::npos);
    EXPECT_NE(request.find("\r\nUser-Agent: Ambrel HTTP\r\n"), std::string::npos);
    EXPECT_EQ(request.substr(request.size() - 7), "payload");
}

TEST_F(HttpTest, GetFileWritesIntoTheSaveArea)
{
    LoopbackServer server(Fixed(Response("file body")));
    double id = Run("http_get_file", {server.Url("/f").c_str(), "downloads/page.txt"}).real();
    EXPECT_TRUE(std::filesystem::is_directory(root_ + "/save/downloads")); // made when the request starts
    ASSERT_TRUE(PumpUntil([&] { return ResultFor(id) != nullptr; }));
    EXPECT_EQ(ResultFor(id)->real("status"), 0);
    // The result of a file download is the full path it was written to, not the contents.
    EXPECT_EQ(ResultFor(id)->text("result"), root_ + "/save/downloads/page.txt");
    std::ifstream in(root_ + "/save/downloads/page.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "file body");
}

// A local name the save area refuses, or one that could never be made, is refused before anything is sent.
TEST_F(HttpTest, GetFileToANameThatCannotBeWrittenSendsNothing)
{
    LoopbackServer server(Fixed(Response("never")));
    int32_t before = Async_PeekRequestId();
    // An absolute path, a path that climbs out of the save area, and a name of 304 characters,
    // longer than the 255 bytes common Linux file systems allow.
    const std::string names[] = {"/etc/vexa-page.txt", "../../up.txt", std::string(300, 'p') + ".txt"};
    for (const std::string& name : names) EXPECT_EQ(Run("http_get_file", {server.Url("/f").c_str(), name.c_str()}).real(), -1);
    EXPECT_EQ(Async_FirstRequest(), nullptr);
    // A refused request does not use up an id, and the check above shows that it leaves no record
    // behind.
    EXPECT_EQ(Async_PeekRequestId(), before);
    // A connection started by mistake would be made on another thread, so it gets a moment to show
    // up before the count is checked.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(server.accepted(), 0);
}

TEST_F(HttpTest, RefusedUrlsAndHeaderTextsStartNothing)
{
    LoopbackServer server(Fixed(Response("never")));
    int32_t before = Async_PeekRequestId();
    int32_t injected = DS_CreateMap();
    // The line break inside the value would end this header and make the rest a header line of its
    // own. The next map does the same within a key.
    DS_MapAddString(injected, "X-A", "v\r\nX-Injected: 1");
    int32_t badKey = DS_CreateMap();
    DS_MapAddString(badKey, "X-A\nX-B", "v");
    int32_t none = DS_CreateMap();
    EXPECT_EQ(Run("http_get", {"ftp://h/x"}).real(), -1);
    EXPECT_EQ(Run("http_get", {"127.0.0.1/x"}).real(), -1);
    EXPECT_EQ(Run("http_post_string", {"file:///etc/passwd", "a"}).real(), -1);
    EXPECT_EQ(Run("http_get_file", {"gopher://h/x", "x.txt"}).real(), -1);
    EXPECT_EQ(Run("http_request", {server.Url("/a").c_str(), "GET", injected, "b"}).real(), -1);
    EXPECT_EQ(Run("http_request", {server.Url("/a").c_str(), "GET", badKey, "b"}).real(), -1);
    // Uses the empty header map, so the address is the only reason left to refuse it.
    EXPECT_EQ(Run("http_request", {"ftp://h/x", "GET", none, "b"}).real(), -1);
    EXPECT_EQ(Run("http_request", {server.Url("/a").c_str(), "GET", none, 77}).real(), -1); // no such buffer
    EXPECT_EQ(Async_FirstRequest(), nullptr);
    EXPECT_EQ(Async_PeekRequestId(), before);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(server.accepted(), 0);
}

TEST_F(HttpTest, RedirectsFollowOnlyToHttp)
{
    LoopbackServer server([](const std::string& request, int socket, LoopbackServer&) {
        // A position of 0 means that the request begins with this text. The followed request for
        // /final matches neither branch and gets "arrived".
        if (request.find("GET /to-ftp") == 0)
            LoopbackServer::Send(socket, "HTTP/1.1 302 Found\r\nLocation: ftp://127.0.0.1/x\r\nContent-Length: 0\r\n"
                                         "Connection: close\r\n\r\n");
        else if (request.find("GET /to-http") == 0)
            LoopbackServer::Send(socket, "HTTP/1.1 302 Found\r\nLocation: /final\r\nContent-Length: 0\r\n"
                                         "Connection: close\r\n\r\n");
        else LoopbackServer::Send(socket, Response("arrived"));
    });
    double followed = Run("http_get", {server.Url("/to-http").c_str()}).real();
    double refused = Run("http_get", {server.Url("/to-ftp").c_str()}).real();
    ASSERT_TRUE(PumpUntil([&] { return results_.size() == 2; }));
    EXPECT_EQ(ResultFor(followed)->text("result"), "arrived");
    // A redirect to another scheme ends the request as failed, and the reason goes to the console.
    EXPECT_EQ(ResultFor(refused)->real("status"), -1);
    EXPECT_NE(console_.find("HttpError:"), std::string::npos);
    // Three connections: /to-http, the /final it leads to, and /to-ftp. Following the ftp address
    // would not have been an HTTP request.
    EXPECT_EQ(server.accepted(), 3);
}

TEST_F(HttpTest, HostileServersEndWithTheBytesThatArrived)
{
    struct Case {
        const char* what;
        std::string response;
        std::string body;
    };
    // The first body is shorter than announced, the second longer, and the third response has a
    // header line without the space after its colon.
    const Case cases[] = {
        {"a huge announced length", "HTTP/1.1 200 OK\r\nContent-Length: 2147483647\r\n\r\n0123456789", "0123456789"},
        {"a body longer than announced", "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\n0123456789", "0123"},
        {"a header line without its separator", "HTTP/1.1 200 OK\r\nX-Broken:x\r\nContent-Length: 3\r\n\r\nabc", "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        results_.clear();
        LoopbackServer server(Fixed(c.response));
        double id = Run("http_get", {server.Url("/x").c_str()}).real();
        // Waits for the workers without delivering the result, so the record can still be
        // examined. The PumpUntil below then delivers it.
        ASSERT_TRUE(WorkersEnded());
        HTTP_REQ_CONTEXT* record = Async_FindRequest(int32_t(id));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->received, int32_t(c.body.size()));
        // One byte more than was received: 11 for the first case's 10 bytes, and 5 for the second,
        // where only 4 of the 10 sent are taken.
        EXPECT_EQ(record->dataSize, int32_t(c.body.size()) + 1); // what arrived, not what was announced
        ASSERT_TRUE(PumpUntil([&] { return ResultFor(id) != nullptr; }));
        EXPECT_EQ(ResultFor(id)->text("result"), c.body);
        // Ending before the announced length still counts as success as long as bytes arrived.
        EXPECT_EQ(ResultFor(id)->real("status"), 0);
        // The malformed line is dropped whole: neither the full line nor the part before the colon
        // becomes a header.
        EXPECT_EQ(ResultFor(id)->headers.count("X-Broken:x"), 0u);
        EXPECT_EQ(ResultFor(id)->headers.count("X-Broken"), 0u);
    }
}

TEST_F(HttpTest, AFailedConnectionStillDeliversOneResult)
{
    int port = 0;
    {
        // The server exists only to obtain a port number. Once this block ends nothing listens
        // there, so the connection is refused.
        LoopbackServer closed(Fixed(""));
        port = closed.port();
    }
    double id = Run("http_get", {("http://127.0.0.1:" + std::to_string(port) + "/x").c_str()}).real();
    ASSERT_TRUE(PumpUntil([&] { return ResultFor(id) != nullptr; }));
    EXPECT_EQ(ResultFor(id)->real("status"), -1);
    // The HTTP status reads 200 even though no response came, so a script has to look at "status",
    // which is -1, to see the failure.
    EXPECT_EQ(ResultFor(id)->real("http_status"), 200);
    EXPECT_NE(console_.find("HttpError:InternetConnect: "), std::string::npos);
    EXPECT_EQ(results_.size(), 1u);
}

} // namespace
