// A tiny HTTP server on 127.0.0.1 for tests: it records each request and gives a scripted answer.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace tally {

// One worker thread takes connections in turn and handles each to its end before the next. The
// test's thread shares the received requests with it under the mutex, and the stop flag as an
// atomic.
class LoopbackServer {
public:
    struct Request {
        std::string head;
        std::string body;
    };

    /// With `answer` empty the server reads requests and never answers, like a stalled host.
    explicit LoopbackServer(std::string answer) : answer(std::move(answer)) {
        listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port was left at zero, so the system picks a free one and servers in parallel tests
        // do not collide. getsockname below tells which it was, in network byte order.
        if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener, 16) != 0) {
            throw std::runtime_error("the test server cannot listen on loopback");
        }
        socklen_t length = sizeof address;
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // Started last, once the listener is ready for the worker to use.
        worker = std::thread([this] { serve(); });
    }
    ~LoopbackServer() {
        // The worker must be told to stop and joined before the listener is closed, since it polls
        // that descriptor. Its polls last 20 ms, so an idle worker notices soon.
        stopping = true;
        worker.join();
        ::close(listener);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // The extra headers go in as they are, directly before the blank line, so each must bring its
    // own line ending. A status of 204 with an empty body gives a Content-Length of 0.
    static std::string answerWith(int status, const std::string& body, const std::string& extraHeaders = "") {
        return "HTTP/1.1 " + std::to_string(status) + " Whatever\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
    }

    [[nodiscard]] std::string url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    [[nodiscard]] std::vector<Request> requests() const {
        const std::lock_guard lock(mutex);
        // A copy made under the lock, so the caller can look through it while the worker adds
        // more.
        return received;
    }

private:
    void serve() {
        // Connections left without an answer stay open until the server stops; closing one earlier
        // would show the client a disconnect and not silence.
        std::vector<int> stalled;
        while (!stopping) {
            pollfd waiting{.fd = listener, .events = POLLIN, .revents = 0};
            // The timeout brings the loop back to the stop flag even when no one connects.
            if (::poll(&waiting, 1, 20) <= 0) {
                continue;
            }
            const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) {
                continue;
            }
            Request request = readRequest(connection);
            {
                // The request is recorded before the answer goes out, so a client that has its
                // answer can count on finding the request here. The slow reading happens outside
                // the lock.
                const std::lock_guard lock(mutex);
                received.push_back(request);
            }
            if (answer.empty()) {
                stalled.push_back(connection);
                continue;
            }
            for (std::size_t sent = 0; sent < answer.size();) {
                // May take only part of the answer, hence the loop. MSG_NOSIGNAL turns a client
                // that has hung up into an error return, where SIGPIPE would end the test program.
                const ssize_t count = ::send(connection, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
                if (count <= 0) {
                    break;
                }
                sent += static_cast<std::size_t>(count);
            }
            ::close(connection);
        }
        for (const int connection : stalled) {
            ::close(connection);
        }
    }

    Request readRequest(int connection) const {
        std::string data;
        char buffer[4096];
        std::size_t headEnd = std::string::npos;
        std::size_t wanted = 0;
        // What never becomes an HTTP request (a TLS greeting, say) gets the answer after a short wait.
        int idlePolls = 0;
        // Allows 25 quiet polls of 20 ms, about half a second in all; the count is not reset when
        // data arrives.
        while (!stopping && idlePolls < 25) {
            pollfd readable{.fd = connection, .events = POLLIN, .revents = 0};
            if (::poll(&readable, 1, 20) <= 0) {
                ++idlePolls;
                continue;
            }
            const ssize_t count = ::recv(connection, buffer, sizeof buffer, 0);
            if (count <= 0) {
                break;
            }
            data.append(buffer, static_cast<std::size_t>(count));
            // Searches all the data so far, so a blank line split between two reads is still
            // found. Once found, the position and wanted length stay fixed.
            if (headEnd == std::string::npos && (headEnd = data.find("\r\n\r\n")) != std::string::npos) {
                const auto lengthAt = data.find("Content-Length: ");
                // A header that is absent gives npos, which is never below headEnd, so the length
                // becomes 0; a match inside the body is ignored the same way. The 16 skips the
                // header's name, colon and space, and stoul stops at the line ending.
                wanted = lengthAt < headEnd ? std::stoul(data.substr(lengthAt + 16)) : 0;
            }
            // The 4 is the blank line's own bytes: a head ending at 100 with a body of 5 is
            // complete at 109 bytes.
            if (headEnd != std::string::npos && data.size() >= headEnd + 4 + wanted) {
                break;
            }
        }
        if (headEnd == std::string::npos) {
            // Without a complete head, whatever came in is kept as the head and the body stays
            // empty.
            return Request{.head = data};
        }
        return Request{.head = data.substr(0, headEnd), .body = data.substr(headEnd + 4)};
    }

    std::string answer;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    // Mutable so that requests(), a const method, can lock it.
    mutable std::mutex mutex;
    std::vector<Request> received;
    std::thread worker;
};

} // namespace tally
