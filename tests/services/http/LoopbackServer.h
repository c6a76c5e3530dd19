// A small HTTP server on 127.0.0.1 for the request tests: a port the system picks, one thread per
// connection, every wait bounded so that the server always stops by itself.
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackServer {
public:
    // What a connection sends back: the whole request text in, the socket to write to.
    using Responder = std::function<void(const std::string& request, int socket, LoopbackServer& server)>;

    explicit LoopbackServer(Responder responder) : responder_(std::move(responder))
    {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        int yes = 1;
        setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 32);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        acceptor_ = std::thread([this] { AcceptLoop(); });
    }
    ~LoopbackServer()
    {
        stop_.store(true);
        acceptor_.join();
        for (std::thread& t : connections_) t.join();
        close(listener_);
    }
    int port() const { return port_; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int accepted() const { return accepted_.load(); }
    std::vector<std::string> Requests()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }

    // Lets one held connection go on (Hold waits for it, at most 10 seconds).
    void Release(int n = 1) { releases_.fetch_add(n); }
    void Hold()
    {
        for (int i = 0; i < 2000 && !stop_.load(); ++i) {
            int available = releases_.load();
            if (available > 0 && releases_.compare_exchange_weak(available, available - 1)) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    static void Send(int socket, const std::string& bytes) { send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

private:
    void AcceptLoop()
    {
        // At most 20 seconds and 64 connections.
        for (int i = 0; i < 4000 && !stop_.load() && accepted_.load() < 64; ++i) {
            pollfd p{listener_, POLLIN, 0};
            if (poll(&p, 1, 5) <= 0) continue;
            int connection = accept(listener_, nullptr, nullptr);
            if (connection < 0) continue;
            accepted_.fetch_add(1);
            connections_.emplace_back([this, connection] { Serve(connection); });
        }
    }
    void Serve(int connection)
    {
        std::string request;
        char chunk[4096];
        // The head, then as much body as Content-Length announces; two seconds at most.
        for (int i = 0; i < 400; ++i) {
            size_t head = request.find("\r\n\r\n");
            if (head != std::string::npos) {
                size_t at = request.find("Content-Length: ");
                size_t want = at != std::string::npos && at < head ? std::stoul(request.substr(at + 16)) : 0;
                if (request.size() >= head + 4 + want) break;
            }
            pollfd p{connection, POLLIN, 0};
            if (poll(&p, 1, 5) <= 0) continue;
            ssize_t n = recv(connection, chunk, sizeof chunk, 0);
            if (n <= 0) break;
            request.append(chunk, size_t(n));
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back(request);
        }
        responder_(request, connection, *this);
        shutdown(connection, SHUT_RDWR);
        close(connection);
    }

    Responder responder_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> accepted_{0};
    std::atomic<int> releases_{0};
    std::thread acceptor_;
    std::vector<std::thread> connections_; // touched by the acceptor only, joined after it ended
    std::mutex mutex_;
    std::vector<std::string> requests_;
};

// A whole response with Content-Length.
inline std::string Response(const std::string& body, const std::string& extraHeaders = "", int status = 200)
{
    return "HTTP/1.1 " + std::to_string(status) + " OK\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}
