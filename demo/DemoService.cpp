/*
 * Runs a small HTTP service on a loopback address, over TLS when a certificate is given. One
 * thread accepts connections and starts a thread for each, and each of those threads reads request
 * heads one after another. Route sends every GET to Generate for the built-in pages, then lets a
 * scripted reply chosen by FindScript override the result. Answer writes the reply with the
 * requested framing, delays, trickling or cut-off. The scripts, request log, connection list, logo
 * cache and session counter are shared under one mutex, and Stop must wake every blocked thread
 * before joining it.
 */
#include "demo/DemoService.h"

#include "demo/DemoData.h"
#include "demo/DemoLogos.h"

#include <boost/asio/buffer.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/write.hpp>

#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <list>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

namespace {

// Cap on the buffer that holds one request head. A longer head makes read_until fail, and Serve
// then ends the connection.
constexpr std::size_t kMaxHead = 64 * 1024;

// Decodes %XX only when both characters after the '%' are hex digits; any other '%' is copied as
// is. For example "%41" becomes "A", while "%4" and "%zz" stay unchanged. '+' is not turned into a
// space.
std::string PercentDecode(std::string_view s)
{
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto hex = [](char c) {
            return c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        };
        // i + 2 < size checks that two characters follow: for "%41", i is 0 and the size is 3, so
        // both digits are present.
        if (s[i] == '%' && i + 2 < s.size() && hex(s[i + 1]) >= 0 && hex(s[i + 2]) >= 0) {
            out += char(hex(s[i + 1]) * 16 + hex(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

struct TTarget {
    std::string path;
    std::multimap<std::string, std::string> query; // decoded
};

// Decodes the path before the first '?' and splits the rest on '&'. A pair without '=' gets an
// empty value, and repeated keys are all kept. For example "/x?a=1&b" gives path "/x" with a=1 and
// b="".
TTarget SplitTarget(std::string_view target)
{
    TTarget t;
    const std::size_t q = target.find('?');
    t.path = PercentDecode(target.substr(0, q));
    if (q == std::string_view::npos)
        return t;
    std::string_view rest = target.substr(q + 1);
    while (!rest.empty()) {
        const std::size_t amp = rest.find('&');
        const std::string_view pair = rest.substr(0, amp);
        const std::size_t eq = pair.find('=');
        t.query.emplace(PercentDecode(pair.substr(0, eq)),
                        eq == std::string_view::npos ? "" : PercentDecode(pair.substr(eq + 1)));
        rest = amp == std::string_view::npos ? std::string_view{} : rest.substr(amp + 1);
    }
    return t;
}

// Returns the value of one entry with `key`, or an empty string when there is none, so a missing
// key and an empty value look the same.
std::string Query(const TTarget& t, const std::string& key)
{
    const auto it = t.query.find(key);
    return it == t.query.end() ? std::string() : it->second;
}

// Unlisted codes get the generic reason "Status" unless the reply sets its own.
std::string ReasonOf(int status)
{
    switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 407: return "Proxy Authentication Required";
    case 410: return "Gone";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "Status";
    }
}

// Lowercases the whole head and looks for the needle anywhere in it, so the needle must be
// lowercase and spelled with exactly one space after the colon. "Connection: Close" matches
// "connection: close".
bool HasHeader(std::string_view head, std::string_view nameColonValue)
{
    std::string lower(head);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower.find(nameColonValue) != std::string::npos;
}

struct TAnswer {
    TDemoReply reply;
    std::string contentType = "text/html; charset=windows-1251";
};

} // namespace

// Shared state of one service. The accept thread, the connection threads and the public methods
// all reach it through d_.
struct TDemoService::Impl {
    asio::io_context ioc;
    tcp::acceptor acceptor{ioc};
    unsigned short port = 0;
    std::thread acceptThread;
    std::atomic<bool> stopping{false};
    // Seconds added to the real clock by AdvanceClock; Now applies them.
    std::atomic<long long> advance{0};
    // Counts accepted connections in total and is never decreased.
    std::atomic<int> connections{0};
    asio::ip::address loopback;
    std::unique_ptr<asio::ssl::context> tls; // set when serving https

    mutable std::mutex mutex; // guards everything below
    std::condition_variable wake;
    std::map<std::string, TDemoReply> scripts;
    std::vector<std::string> requests;
    // Lives in a std::list so that its address stays fixed while its thread holds a reference to
    // it. The thread sets done as its last step, which lets ReapFinished join it without blocking.
    struct TConnection {
        tcp::socket socket;
        std::thread thread;
        std::atomic<bool> done{false};
        explicit TConnection(asio::io_context& io) : socket(io) {}
    };
    std::list<TConnection> live;
    std::map<std::string, std::string> logoCache;
    TDemoData data{TDemoData::TClock::now()};
    unsigned sessionCounter = 0;

    // The listening address as a URL writes it.
    std::string HostName() const { return loopback.is_v6() ? "[::1]" : "127.0.0.1"; }

    TDemoData::TClock::time_point Now() const
    {
        return TDemoData::TClock::now() + std::chrono::seconds(advance.load());
    }

    // Each slot is created before accept, so the socket already lives in the list when the
    // connection arrives. Finished connections are reaped under the same lock.
    void AcceptLoop()
    {
        for (;;) {
            auto& conn = [&]() -> TConnection& {
                std::lock_guard lock(mutex);
                ReapFinished();
                return live.emplace_back(ioc);
            }();
            boost::system::error_code ec;
            acceptor.accept(conn.socket, ec);
            if (stopping || ec) {
                std::lock_guard lock(mutex);
                // Only this thread appends to the list, and reaping removes only finished entries,
                // so the back element is still the unused slot.
                live.pop_back(); // never started
                if (stopping)
                    return;
                continue;
            }
            ++connections;
            conn.socket.set_option(tcp::no_delay(true), ec);
            // The reference to conn stays valid because the node is erased only after done is set
            // and the thread is joined.
            conn.thread = std::thread([this, &conn] {
                ServeConnection(conn.socket);
                // The peer sees the end now; the socket itself goes when reaped.
                boost::system::error_code ignored;
                conn.socket.shutdown(tcp::socket::shutdown_both, ignored);
                conn.done = true;
            });
        }
    }

    void ReapFinished()
    {
        for (auto it = live.begin(); it != live.end();) {
            if (it->done) {
                it->thread.join();
                it = live.erase(it);
            } else {
                ++it;
            }
        }
    }

    // A failed TLS handshake ends the connection silently. close_notify is sent only when Serve
    // asks for it.
    void ServeConnection(tcp::socket& socket)
    {
        if (!tls) {
            Serve(socket);
            return;
        }
        asio::ssl::stream<tcp::socket&> stream(socket, *tls);
        boost::system::error_code ec;
        stream.handshake(asio::ssl::stream_base::server, ec);
        if (ec)
            return;
        if (Serve(stream))
            stream.shutdown(ec);
    }

    // Serves requests until the connection ends; false when it is to end
    // without a TLS close_notify.
    template <class Stream>
    bool Serve(Stream& socket)
    {
        // Bytes read past one head stay in the buffer and begin the next request.
        std::string buffer;
        boost::system::error_code ec;
        bool bareClose = false;
        while (!stopping) {
            const std::size_t n = asio::read_until(socket, asio::dynamic_buffer(buffer, kMaxHead), "\r\n\r\n", ec);
            // Any read error, including end of stream, an oversized head or a shutdown from Stop,
            // ends serving with a normal TLS close.
            if (ec)
                return true;
            const std::string head = buffer.substr(0, n);
            buffer.erase(0, n);
            {
                std::lock_guard lock(mutex);
                // The head is logged before it is answered, so requests whose reply is dropped or
                // delayed still appear in Requests.
                requests.push_back(head);
            }
            if (!Answer(socket, head, bareClose))
                return !bareClose;
        }
        return true;
    }

    // Sends the answer to one request head; false when the connection is to end.
    template <class Stream>
    bool Answer(Stream& socket, const std::string& head, bool& bareClose)
    {
        // The method lies before the first space and the target between the first and last space.
        // For "GET /x HTTP/1.1", s1 is 3, s2 is 6 and the target is "/x". With one space or none,
        // s2 <= s1 and the answer is 400.
        const std::size_t lineEnd = head.find("\r\n");
        const std::string line = head.substr(0, lineEnd);
        const std::size_t s1 = line.find(' '), s2 = line.rfind(' ');
        TAnswer answer;
        bool closeAfter = HasHeader(head, "connection: close");
        if (s1 == std::string::npos || s2 <= s1) {
            answer.reply.status = 400;
            answer.reply.body = "Bad request";
            closeAfter = true;
        } else {
            // An HTTP/1.0 request line also closes the connection after the reply.
            closeAfter = closeAfter || line.compare(s2 + 1, std::string::npos, "HTTP/1.0") == 0;
            answer = Route(line.substr(0, s1), line.substr(s1 + 1, s2 - s1 - 1));
        }
        const TDemoReply& r = answer.reply;
        // Set before the early return so that Serve can tell a bare close from a normal one.
        bareClose = r.bareClose;
        // A delay interrupted by Stop, or a dropped connection, ends without sending anything.
        if (Pause(r.delay) || r.dropConnection)
            return false;
        // A Connection: close header set by the reply itself also ends the connection after
        // writing.
        for (const auto& [name, value] : r.headers)
            if (HasHeader(name + ": " + value, "connection: close"))
                closeAfter = true;

        // Route and Generate always set a body, so dereferencing it here is fine.
        const std::string& body = *r.body;
        std::string out;
        for (int i = 0; i < r.continues; ++i)
            out += "HTTP/1.1 100 Continue\r\n\r\n";
        out += "HTTP/1.1 " + std::to_string(r.status) + " "
                          + (r.reason.empty() ? ReasonOf(r.status) : r.reason) + "\r\n"
                          + "Server: hoopline-demo\r\nContent-Type: " + answer.contentType + "\r\n";
        std::string payload = body;
        switch (r.framing) {
        case TDemoReply::TFraming::Length:
            out += "Content-Length: " + std::to_string(body.size()) + "\r\n";
            break;
        case TDemoReply::TFraming::Chunked: {
            out += "Transfer-Encoding: chunked\r\n";
            payload.clear();
            // Splits the body into chunks of 7 bytes: a 10-byte body becomes
            // "7\r\n…\r\n3\r\n…\r\n0\r\n\r\n". An empty body sends only the final zero chunk.
            for (std::size_t i = 0; i < body.size(); i += 7) {
                const std::string chunk = body.substr(i, 7);
                char size[16];
                std::snprintf(size, sizeof size, "%zx\r\n", chunk.size());
                payload += size + chunk + "\r\n";
            }
            payload += "0\r\n\r\n";
            break;
        }
        // No length header is sent; the client learns where the body ends only when the connection
        // closes.
        case TDemoReply::TFraming::Close:
            closeAfter = true;
            break;
        }
        for (const auto& [name, value] : r.headers)
            out += name + ": " + value + "\r\n";
        out += "\r\n";
        // The cut counts bytes of the framed payload, chunk markers included. A 100-byte payload
        // with closeAfterBytes 40 sends 40 bytes and then closes. Trailing bytes are appended only
        // when no cut happens.
        const bool cut = r.closeAfterBytes && *r.closeAfterBytes < payload.size();
        if (cut)
            payload.resize(*r.closeAfterBytes);
        else
            payload += r.trailing;
        boost::system::error_code ec;
        if (r.trickleBytes == 0) {
            // Head and body in one write: two small writes would wait on each other's acknowledgement.
            const std::array<asio::const_buffer, 2> whole{asio::buffer(out), asio::buffer(payload)};
            asio::write(socket, whole, ec);
            return !ec && !cut && !closeAfter;
        }
        asio::write(socket, asio::buffer(out), ec);
        // The first slice goes right after the head, and each later slice waits tricklePause
        // first. If Stop happens during a wait, the connection ends.
        for (std::size_t at = 0; !ec && at < payload.size(); at += r.trickleBytes) {
            if (at > 0 && Pause(r.tricklePause))
                return false;
            asio::write(socket, asio::buffer(payload.data() + at, std::min(r.trickleBytes, payload.size() - at)), ec);
        }
        return !ec && !cut && !closeAfter;
    }

    // Waits unless the service stops meanwhile; true when it does.
    bool Pause(std::chrono::milliseconds span)
    {
        // A span of zero or less returns false at once. Otherwise the wait ends early, returning
        // true, as soon as Stop sets stopping.
        std::unique_lock lock(mutex);
        return span.count() > 0 && wake.wait_for(lock, span, [&] { return stopping.load(); });
    }

    // Methods other than GET get 405 without scripts being checked. Generate runs even for
    // scripted targets, so a login still advances the session counter. A scripted reply replaces
    // status, headers and the other reply settings, but the generated content type is kept.
    TAnswer Route(const std::string& method, const std::string& rawTarget)
    {
        const TTarget target = SplitTarget(rawTarget);
        TAnswer answer;
        if (method != "GET") {
            answer.reply.status = 405;
            answer.reply.body = "Only GET is served";
            return answer;
        }
        std::optional<TDemoReply> scripted = FindScript(target);
        answer = Generate(target);
        if (!scripted)
            return answer;
        TDemoReply& r = *scripted;
        // A scripted success with no body borrows the generated body; a scripted error gets a
        // small page naming its status.
        if (!r.body)
            r.body = r.status >= 400 ? "<html><body>" + std::to_string(r.status) + " " + ReasonOf(r.status) + "</body></html>"
                                     : *answer.reply.body;
        answer.reply = std::move(r);
        return answer;
    }

    // A key matches when its path equals the request path and each of its query pairs occurs in
    // the request; extra request pairs are allowed. The key with the most pairs wins, and on a tie
    // the first in key order does. For example "/login/hl.php?menu=live" beats "/login/hl.php" for
    // a request carrying menu=live. The reply is copied, so later Script calls do not change it.
    std::optional<TDemoReply> FindScript(const TTarget& target)
    {
        std::lock_guard lock(mutex);
        std::optional<TDemoReply> best;
        std::size_t bestPairs = 0;
        for (const auto& [key, reply] : scripts) {
            const TTarget k = SplitTarget(key);
            if (k.path != target.path)
                continue;
            const bool all = std::all_of(k.query.begin(), k.query.end(), [&](const auto& kv) {
                const auto range = target.query.equal_range(kv.first);
                return std::any_of(range.first, range.second, [&](const auto& e) { return e.second == kv.second; });
            });
            if (all && (!best || k.query.size() > bestPairs)) {
                best = reply;
                bestPairs = k.query.size();
            }
        }
        return best;
    }

    TAnswer Generate(const TTarget& target)
    {
        TAnswer a;
        TDemoReply& r = a.reply;
        const std::string& path = target.path;
        if (path == "/refresh/hoopline4.2.3.txt") {
            r.body = "4.2.3";
            a.contentType = "text/plain";
        } else if (path == "/login/hl.php") {
            // Wrong or missing credentials get the rejection page whatever menu is asked for.
            if (Query(target, "login") != "demo" || Query(target, "pass") != "demo") {
                r.body = TDemoData::LoginRejected();
            } else if (const std::string menu = Query(target, "menu"); menu == "line") {
                r.body = data.LineDocument();
            } else if (menu == "live") {
                r.body = data.LiveDocument(Now());
            } else if (menu.empty()) {
                r.body = TDemoData::LoginAccepted();
                std::lock_guard lock(mutex);
                // Each accepted login gets a new cookie value: the first one is demo1001, then
                // demo1002.
                r.headers.emplace_back("Set-Cookie", "HLSESSION=demo" + std::to_string(1000 + ++sessionCounter)
                                                         + "; Path=/; HttpOnly");
            } else {
                // An unknown menu gets an empty page with status 200 rather than 404.
                r.body = "";
            }
        } else if (path == "/basketball/match.php") {
            if (auto doc = data.StatsDocument(Query(target, "id"), Now()))
                r.body = std::move(*doc);
        } else if (path.rfind("/basketball/img/", 0) == 0 && path.size() > 20
                   && path.compare(path.size() - 4, 4, ".png") == 0) {
            // The prefix is 16 characters and ".png" is 4, so size > 20 guarantees a non-empty id.
            // "/basketball/img/abc.png", with size 23, gives "abc".
            const std::string id = path.substr(16, path.size() - 20);
            if (id == "hl_logo" || data.IsTeam(id)) {
                a.contentType = "image/png";
                r.body = Logo(id);
            }
        }
        // Anything Generate left without a body becomes a 404.
        if (!r.body) {
            r.status = 404;
            r.body = "<html><body>404 Not Found</body></html>";
        }
        return a;
    }

    // Each logo is built once per id and kept for the life of the service; callers get a copy.
    std::string Logo(const std::string& id)
    {
        std::lock_guard lock(mutex);
        auto it = logoCache.find(id);
        if (it == logoCache.end())
            it = logoCache.emplace(id, id == "hl_logo" ? DemoFallbackLogoPng() : DemoTeamLogoPng(id)).first;
        return it->second;
    }

    // Order matters: stopping and the notify end any Pause, the poke connection unblocks accept,
    // and the accept thread must be joined before the list can be walked without the lock.
    void Stop()
    {
        stopping = true;
        wake.notify_all();
        {
            // Wake the blocking accept with a connection of our own.
            boost::system::error_code ec;
            tcp::socket poke(ioc);
            poke.connect(tcp::endpoint(loopback, port), ec);
        }
        if (acceptThread.joinable())
            acceptThread.join();
        // Only this thread touches the list now; the connections may still need the mutex.
        for (TConnection& c : live)
            ::shutdown(c.socket.native_handle(), SHUT_RDWR); // wakes a blocked read
        // Connection threads are joined only after every socket is shut down, so none stays
        // blocked in a read.
        for (TConnection& c : live)
            if (c.thread.joinable())
                c.thread.join();
        live.clear();
    }
};

// The TLS context and the listening socket are set up before the accept thread starts, so a
// failure throws without leaving a thread running.
TDemoService::TDemoService(unsigned short port, const std::optional<TDemoCertificate>& certificate,
                           TDemoListen listen)
    : d_(std::make_unique<Impl>())
{
    d_->loopback = listen == TDemoListen::Ipv6Loopback ? asio::ip::address(asio::ip::address_v6::loopback())
                                                       : asio::ip::address(asio::ip::address_v4::loopback());
    if (certificate) {
        d_->tls = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
        boost::system::error_code ec;
        d_->tls->use_certificate_chain(asio::buffer(certificate->certificatePem), ec);
        if (!ec)
            d_->tls->use_private_key(asio::buffer(certificate->privateKeyPem), asio::ssl::context::pem, ec);
        if (ec)
            throw std::runtime_error("Cannot use the demo certificate: " + ec.message());
    }
    const tcp::endpoint endpoint(d_->loopback, port);
    boost::system::error_code ec;
    d_->acceptor.open(endpoint.protocol(), ec);
    if (!ec)
        d_->acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
    if (!ec)
        d_->acceptor.bind(endpoint, ec);
    if (!ec)
        d_->acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec)
        throw std::runtime_error("Cannot listen on " + d_->HostName() + ":" + std::to_string(port) + ": " + ec.message());
    // Port 0 lets the system pick a free port; the actual port is read back here.
    d_->port = d_->acceptor.local_endpoint().port();
    d_->acceptThread = std::thread([this] { d_->AcceptLoop(); });
}

TDemoService::~TDemoService() { d_->Stop(); }

unsigned short TDemoService::Port() const { return d_->port; }

std::string TDemoService::Host() const { return d_->HostName() + ":" + std::to_string(d_->port); }

// Plain HTTP gets no scheme prefix, only host and port.
std::string TDemoService::ServiceHost() const { return (d_->tls ? "https://" : "") + Host(); }

void TDemoService::RequestClientCertificates()
{
    // Any certificate, or none, is let through: the client must notice the request itself.
    if (d_->tls)
        SSL_CTX_set_verify(d_->tls->native_handle(), SSL_VERIFY_PEER, [](int, X509_STORE_CTX*) { return 1; });
}

// Scripting the same key again replaces the earlier reply.
void TDemoService::Script(const std::string& key, TDemoReply reply)
{
    std::lock_guard lock(d_->mutex);
    d_->scripts[key] = std::move(reply);
}

void TDemoService::ClearScripts()
{
    std::lock_guard lock(d_->mutex);
    d_->scripts.clear();
}

std::vector<std::string> TDemoService::Requests() const
{
    std::lock_guard lock(d_->mutex);
    return d_->requests;
}

int TDemoService::Connections() const { return d_->connections; }

// Shifts the time used for the live and stats documents. Calls add up, and a negative span moves
// the clock back.
void TDemoService::AdvanceClock(std::chrono::seconds by) { d_->advance += by.count(); }
