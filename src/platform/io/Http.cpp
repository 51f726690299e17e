// libcurl's multi interface, driven by a short repeating timer while transfers are under way.
#include "platform/io/Http.h"

#include "platform/loop/EventLoop.h"
#include "platform/loop/Timer.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <optional>

namespace tally {

namespace {

/// Often enough that an answer on loopback is seen in the next frame; rare enough to cost nothing.
constexpr Milliseconds pollPeriod = 5;

// The static local runs curl's global setup once per process, however many clients are made.
void initialiseCurlOnce() {
    static const bool initialised = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)initialised;
}

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct MultiDeleter {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};

bool isWebAddress(const std::string& url) {
    const auto startsWith = [&](std::string_view prefix) {
        return url.size() > prefix.size() && std::equal(prefix.begin(), prefix.end(), url.begin(), [](char a, char b) {
                   return a == std::tolower(static_cast<unsigned char>(b));
               });
    };
    return startsWith("http://") || startsWith("https://");
}

HttpResponse::Failure failureOf(CURLcode code, bool overLimit) {
    // The flag must be looked at first: when receive stops a transfer, curl reports a write error,
    // which would otherwise fall through to network. The second test covers a size that curl
    // itself found too large.
    if (overLimit || code == CURLE_FILESIZE_EXCEEDED) {
        return HttpResponse::Failure::tooLarge;
    }
    switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return HttpResponse::Failure::invalidAddress;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_USE_SSL_FAILED:
        return HttpResponse::Failure::security;
    default:
        return HttpResponse::Failure::network;
    }
}

} // namespace

// Shared ownership lets the timer, posted tasks and subscriptions hold weak references and find
// out whether the client still exists, while poll can keep it alive through its completions.
struct Http::State : std::enable_shared_from_this<Http::State> {
    // curl keeps raw pointers into this object: the write callback's argument, the error buffer
    // and the post body. It therefore lives behind a shared pointer and must not move or die while
    // its handle is attached.
    struct Transfer {
        std::unique_ptr<CURL, EasyDeleter> easy;
        std::unique_ptr<curl_slist, ListDeleter> headers;
        std::string requestBody;
        std::string responseBody;
        bool overLimit = false;
        std::size_t bodyLimit = 0;
        Completion onDone;
        std::array<char, CURL_ERROR_SIZE> errorText{};
    };

    State(EventLoop& loop, Settings settings) : loop(loop), settings(std::move(settings)) {}

    EventLoop& loop;
    Settings settings;
    // Declared before the transfers, so it is destroyed after them and their easy handles never
    // outlive it.
    std::unique_ptr<CURLM, MultiDeleter> multi{curl_multi_init()};
    std::map<std::uint64_t, std::shared_ptr<Transfer>> transfers;
    // Ids are not reused, so cancelling a finished request cannot hit a newer one.
    std::uint64_t nextId = 1;
    std::optional<Timer> pollTimer;

    // Counts the bytes that really arrive, since a server need not announce a size. With a limit
    // of 100 and 90 held, 10 more are accepted, while 20 more set overLimit and end the transfer.
    static std::size_t receive(char* data, std::size_t size, std::size_t count, void* user) {
        auto& transfer = *static_cast<Transfer*>(user);
        const std::size_t bytes = size * count;
        if (transfer.responseBody.size() + bytes > transfer.bodyLimit) {
            transfer.overLimit = true;
            return 0; // makes curl stop the transfer
        }
        transfer.responseBody.append(data, bytes);
        return bytes;
    }

    std::uint64_t start(const std::string& url, std::optional<HttpPost> post, Completion onDone) {
        const std::uint64_t id = nextId++;
        if (!isWebAddress(url) || !multi) {
            // The failure still comes in a later turn, as every completion does.
            HttpResponse failed{.failure = HttpResponse::Failure::invalidAddress,
                                .error = url.empty() ? "no address" : "not a web address: " + url};
            // The entry has no easy handle, which finish and cancel check for. It is in the map so
            // that the request counts as active and can still be cancelled before the posted task
            // runs.
            transfers.emplace(id, std::make_shared<Transfer>(Transfer{.onDone = std::move(onDone)}));
            loop.post([weak = weak_from_this(), id, failed] {
                if (const auto self = weak.lock()) {
                    self->finish(id, failed);
                }
            });
            return id;
        }
        auto transfer = std::make_shared<Transfer>();
        transfer->easy.reset(curl_easy_init());
        transfer->bodyLimit = settings.bodyLimit;
        transfer->onDone = std::move(onDone);
        CURL* easy = transfer->easy.get();
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects have a protocol list of their own; without it an answer could send the
        // transfer to a scheme that isWebAddress would refuse.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // A cancelled transfer lets go of its name lookup instead of waiting for it, so that a dead name
        // server cannot hold up closing a page or the exit.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.connectTimeout));
        // Together with the next option this ends a transfer that moves less than 1 byte per
        // second for the given time. A slow but steady download has no overall time limit.
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        // curl takes whole seconds: 2500 ms becomes 2, and 400 ms is raised to 1, because 0 would
        // switch the check off.
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME,
                         static_cast<long>(std::max<Milliseconds>(1, settings.stallTimeout / 1000)));
        // Refuses a body early when its size is known in advance; receive enforces the same limit
        // otherwise.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings.bodyLimit));
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_USERAGENT, settings.userAgent.c_str());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText.data());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &State::receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        if (post) {
            // The body moves into the transfer before curl gets its address below, because curl
            // does not copy CURLOPT_POSTFIELDS.
            transfer->requestBody = std::move(post->body);
            curl_slist* headers = nullptr;
            // Appending returns the list's head, which has to be stored each time.
            const auto addHeader = [&](const std::string& line) { headers = curl_slist_append(headers, line.c_str()); };
            addHeader("Content-Type: " + post->contentType);
            // Without this curl waits for a "100 Continue" that small servers never send.
            addHeader("Expect:");
            for (const auto& [name, value] : post->headers) {
                std::string line = name;
                line += ": ";
                line += value;
                addHeader(line);
            }
            // The transfer owns the list from here, as curl only refers to it while the request
            // runs.
            transfer->headers.reset(headers);
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
            // The explicit size lets the body contain NUL bytes, at which curl would otherwise
            // stop measuring.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->requestBody.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->requestBody.data());
        }
        // Adding the handle only queues the request; poll drives it, so onDone is not called from
        // within start.
        curl_multi_add_handle(multi.get(), easy);
        transfers.emplace(id, std::move(transfer));
        keepPolling();
        return id;
    }

    // The timer is made at the first request and not in the constructor, where weak_from_this
    // would still be empty. Its callback holds a weak reference, because a strong one would form a
    // cycle with the timer that State owns.
    void keepPolling() {
        if (!pollTimer) {
            pollTimer.emplace(loop, pollPeriod, Timer::Mode::repeating, [weak = weak_from_this()] {
                if (const auto self = weak.lock()) {
                    self->poll();
                }
            });
        }
        pollTimer->start();
    }

    void poll() {
        int running = 0;
        curl_multi_perform(multi.get(), &running);
        // Results are collected before any handle is removed, since removing one invalidates the
        // message that curl returned for it.
        std::vector<std::pair<std::uint64_t, HttpResponse>> finished;
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi.get(), &queued)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            // A handful of transfers at most, so a search is cheaper than a second index.
            const auto found = std::find_if(transfers.begin(), transfers.end(), [&](const auto& entry) {
                // Entries refused for their address hold a null handle and so match no message.
                return entry.second->easy.get() == message->easy_handle;
            });
            if (found == transfers.end()) {
                continue;
            }
            const std::uint64_t id = found->first;
            auto& transfer = *found->second;
            HttpResponse response;
            long status = 0;
            curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
            const CURLcode code = message->data.result;
            // Any complete HTTP answer counts as success here: a 404 arrives with status 404 and
            // its body, and failure is set only when the transfer itself broke.
            if (code == CURLE_OK) {
                response.status = static_cast<int>(status);
                response.body = std::move(transfer.responseBody);
            } else {
                response.failure = failureOf(code, transfer.overLimit);
                // The buffer starts zeroed, so a first character of NUL means that curl wrote no
                // details and its general text is used.
                response.error = transfer.errorText[0] != '\0' ? transfer.errorText.data() : curl_easy_strerror(code);
            }
            finished.emplace_back(id, std::move(response));
        }
        // Completions run last: each may start or cancel requests, or end this client.
        const auto keepAlive = shared_from_this();
        for (auto& [id, response] : finished) {
            finish(id, response);
        }
        // Checked after the completions, because one of them may have started a request that still
        // needs the timer.
        if (transfers.empty() && pollTimer) {
            pollTimer->stop();
        }
    }

    // The entry leaves the map and the multi handle before onDone runs, so the handler sees the
    // request as over, and cancelling it from there does nothing. The local shared pointer keeps
    // the callback alive while it executes.
    void finish(std::uint64_t id, const HttpResponse& response) {
        const auto found = transfers.find(id);
        if (found == transfers.end()) {
            return; // cancelled meanwhile
        }
        const auto transfer = found->second;
        transfers.erase(found);
        if (transfer->easy) {
            curl_multi_remove_handle(multi.get(), transfer->easy.get());
        }
        if (transfer->onDone) {
            transfer->onDone(response);
        }
    }

    // The completion of a cancelled request is not called. An unknown id is ignored, which covers
    // a request that finished earlier.
    void cancel(std::uint64_t id) {
        const auto found = transfers.find(id);
        if (found == transfers.end()) {
            return;
        }
        // Kept until this returns: the request may be cancelled from inside its own completion's caller.
        const auto transfer = found->second;
        transfers.erase(found);
        if (transfer->easy) {
            curl_multi_remove_handle(multi.get(), transfer->easy.get());
        }
    }

    void cancelAll() {
        // Starts from the first entry each time, as cancel erases the element that an iterator
        // would stand on.
        while (!transfers.empty()) {
            cancel(transfers.begin()->first);
        }
    }

    Subscription handle(std::uint64_t id) {
        // The subscription may outlive the client; the weak reference then makes cancelling do
        // nothing.
        return Subscription([weak = weak_from_this(), id] {
            if (const auto self = weak.lock()) {
                self->cancel(id);
            }
        });
    }
};

Http::Http(EventLoop& loop) : Http(loop, Settings{}) {}

Http::Http(EventLoop& loop, Settings settings) {
    // Must come before State is made, whose multi handle is created along with it.
    initialiseCurlOnce();
    state = std::make_shared<State>(loop, std::move(settings));
}

Http::~Http() {
    // State may live on when a completion destroys the client from inside poll. With the map
    // emptied, the results that poll still holds find no entry and are dropped.
    state->cancelAll();
}

Subscription Http::get(const std::string& url, Completion onDone) {
    return state->handle(state->start(url, std::nullopt, std::move(onDone)));
}

Subscription Http::post(const std::string& url, HttpPost post, Completion onDone) {
    return state->handle(state->start(url, std::move(post), std::move(onDone)));
}

void Http::postForm(const std::string& url, const HttpFields& fields) {
    // No subscription is made and the completion is empty, so the caller can neither cancel this
    // request nor hear how it ended.
    state->start(url, HttpPost{.contentType = "application/x-www-form-urlencoded", .body = formEncoded(fields)}, {});
}

// Encodes bytes, not characters: the fields a = "1 2" and b = "x&y" give "a=1+2&b=x%26y", and a
// two-byte UTF-8 letter becomes two escapes.
std::string Http::formEncoded(const HttpFields& fields) {
    std::string encoded;
    const auto append = [&](const std::string& text) {
        for (const char c : text) {
            // Unsigned, so that a byte such as 0xC3 is formatted as "%C3" and not as a negative
            // number.
            const auto byte = static_cast<unsigned char>(c);
            const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                               (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_' || c == '*';
            if (plain) {
                encoded += c;
            } else if (c == ' ') {
                encoded += '+';
            } else {
                encoded += fmt::format("%{:02X}", byte);
            }
        }
    };
    for (const auto& [name, value] : fields) {
        // Even an empty first name and value leave a "=", so this is true from the second field
        // on.
        if (!encoded.empty()) {
            encoded += '&';
        }
        append(name);
        encoded += '=';
        append(value);
    }
    return encoded;
}

// Includes requests refused for their address whose completion has not come yet.
int Http::activeRequests() const {
    return static_cast<int>(state->transfers.size());
}

} // namespace tally
