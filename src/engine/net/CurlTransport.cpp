/*
 * Runs web requests side by side on one curl multi handle, which is polled and never waited on.
 * Start wraps a request in an Exchange, whose constructor adds its easy handle to the multi
 * handle. Transfer moves the exchanges on and turns those that curl reports as ended into answers.
 * They are kept by easy handle because that is what curl's report names. Destroying an Exchange
 * takes it out of the multi handle, so the multi handle has to outlive them.
 */
#include "engine/net/CurlTransport.h"

#include <cmath>

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/net/Url.h"

namespace {

// Far above the largest table or cloud save; it only keeps a broken server from filling the memory.
constexpr size_t kMaxResponseBytes = 16 << 20;

// Curl calls this with each piece of the body, in items of one byte, so `count` is the length.
// Returning a different number makes curl end the transfer with a write error, so a body past the
// limit fails and is not cut short.
size_t AppendToBody(char* bytes, size_t, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > kMaxResponseBytes) return 0;
    body.append(bytes, count);
    return count;
}

// Gives true when the interfaces cannot be listed, so false means that the list was read and held
// no running interface with an internet address besides loopback.
bool HasNetworkInterface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return true;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        const bool isUp = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        if (isUp && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

}  // namespace

// One request on its way, and as much of its response as has come.
class CurlTransport::Exchange {
public:
    Exchange(CURLM* multi, Ticket ticket, const HttpRequest& request) : multi(multi), ticket(ticket) {
        for (const auto& [name, value] : request.headers) {
            // This is how curl is told to send an empty header rather than none.
            std::string line = name;
            line += value.empty() ? ";" : ": ";
            line += value;
            headers = curl_slist_append(headers, line.c_str());
        }
        curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        // Curl keeps only the pointer to this list, so it is freed in the destructor, after the
        // handle.
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, AppendToBody);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
        // Keeps a proxy from the environment out of requests to this machine.
        if (Url::IsLoopback(request.url)) curl_easy_setopt(handle, CURLOPT_NOPROXY, "*");
        if (request.timeoutSeconds > 0) {
            // Rounded up because curl takes 0 as no limit: 0.0004 seconds becomes 1 ms.
            curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(request.timeoutSeconds * 1000)));
        }
        if (request.body) {
            // The size has to come before the copy, which takes that many bytes; without it curl
            // would stop at the first zero byte.
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
            curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, request.body->c_str());
        }
        curl_multi_add_handle(multi, handle);
    }

    // Curl holds the address of `body`, so an exchange has to stay where it was made.
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    ~Exchange() {
        curl_multi_remove_handle(multi, handle);
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers);
    }

    CURL* Handle() const { return handle; }

    // Good for one call, as it moves the body out. A status such as 404 still counts as CURLE_OK
    // here.
    Answer Finish(CURLcode result) {
        if (result != CURLE_OK) return {ticket, HttpResponse::Failure(curl_easy_strerror(result))};
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{.status = static_cast<int>(status), .body = std::move(body)};
        constexpr int kLastRequest = -1;
        for (curl_header* header = nullptr;
             (header = curl_easy_nextheader(handle, CURLH_HEADER, kLastRequest, header));) {
            response.headers.emplace_back(header->name, header->value);
        }
        return {ticket, std::move(response)};
    }

private:
    CURLM* multi;
    CURL* handle = curl_easy_init();
    curl_slist* headers = nullptr;
    Ticket ticket;
    std::string body;
};

CurlTransport::CurlTransport() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi.reset(curl_multi_init(), curl_multi_cleanup);
}

// Members go in reverse order, so the exchanges leave `multi` before it is cleaned up.
CurlTransport::~CurlTransport() = default;

void CurlTransport::Start(Ticket ticket, const HttpRequest& request) {
    auto exchange = std::make_unique<Exchange>(multi.get(), ticket, request);
    // Read before the move below, since the order in which arguments are evaluated is not fixed.
    CURL* handle = exchange->Handle();
    exchanges.emplace(handle, std::move(exchange));
}

std::vector<HttpTransport::Answer> CurlTransport::Transfer() {
    int count = 0;
    curl_multi_perform(multi.get(), &count);
    std::vector<Answer> answers;
    while (const CURLMsg* done = curl_multi_info_read(multi.get(), &count)) {
        const auto finished = exchanges.extract(done->easy_handle);
        // Curl's message is valid only until its handle is removed, which happens when `finished`
        // goes at the end of this pass.
        answers.push_back(finished.mapped()->Finish(done->data.result));
    }
    return answers;
}

bool CurlTransport::IsReachable(std::string_view url) const {
    return Url::IsLoopback(url) || HasNetworkInterface();
}
