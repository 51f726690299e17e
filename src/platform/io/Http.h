// HTTP requests that run beside the game, polled from the event loop, never holding up a frame.
#pragma once

#include "platform/loop/Clock.h"
#include "platform/loop/Subscription.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tally {

class EventLoop;

using HttpFields = std::vector<std::pair<std::string, std::string>>;

/// What came back. A request either got an answer, with its status (any status: 404 is an answer too),
/// or failed before one arrived.
struct HttpResponse {
    enum class Failure {
        none,
        /// Empty, unparsable, or neither http nor https; no request was made.
        invalidAddress,
        /// No connection, a broken one, a timeout.
        network,
        /// The certificate did not check out, or the secure connection failed.
        security,
        /// The body grew past the limit and the transfer was stopped.
        tooLarge,
    };

    Failure failure = Failure::none;
    /// 0 when no answer arrived.
    int status = 0;
    std::string body;
    /// A text for the debug log when the request failed.
    std::string error;

    /// An answer with a 2xx status.
    [[nodiscard]] bool ok() const { return failure == Failure::none && status >= 200 && status <= 299; }
};

struct HttpPost {
    std::string contentType;
    std::string body;
    HttpFields headers;
};

/// The one HTTP client. Certificates are always checked; only http and https are spoken, redirects
/// included. Completions arrive in later turns of the loop, never inside the call that starts a
/// request. Each request returns a handle: dropping it cancels the request, and a cancelled request,
/// like one whose client is gone, delivers nothing.
class Http {
public:
    struct Settings {
        /// Far beyond the news list; a larger body is a failure rather than a memory hog.
        std::size_t bodyLimit = 8 * 1024 * 1024;
        Milliseconds connectTimeout = 30'000;
        /// A transfer that moves nothing for this long is given up.
        Milliseconds stallTimeout = 60'000;
        std::string userAgent = "Tallyword";
    };

    explicit Http(EventLoop& loop);
    Http(EventLoop& loop, Settings settings);
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    using Completion = std::function<void(const HttpResponse&)>;

    [[nodiscard]] Subscription get(const std::string& url, Completion onDone);
    [[nodiscard]] Subscription post(const std::string& url, HttpPost post, Completion onDone);

    /// Sends URL-encoded form fields; nobody waits for the answer, which is dropped. The client keeps the
    /// request until it ends, or until the client itself goes.
    void postForm(const std::string& url, const HttpFields& fields);

    /// "a=1&b=x+y" with every other byte percent-encoded.
    [[nodiscard]] static std::string formEncoded(const HttpFields& fields);

    /// Requests that have not ended yet, the fire-and-forget ones included.
    [[nodiscard]] int activeRequests() const;

    struct State;

private:
    std::shared_ptr<State> state;
};

} // namespace tally
