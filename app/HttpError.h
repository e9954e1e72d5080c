#pragma once
// A failed GET or probe, and what it says about where the fault lies: the
// service, the proxy on the way, or the secure connection.
#include <stdexcept>
#include <string>
#include <utility>

class EHttpError : public std::runtime_error {
public:
    // `message` is the status line for a status failure ("HTTP/1.1 404 Not
    // Found"), otherwise a short description of what broke.
    explicit EHttpError(const std::string& message, int status = 0, bool answered = false)
        : std::runtime_error(message), status_(status), answered_(answered || status != 0) {}

    // The server's certificate was refused: nothing was sent to it.
    static EHttpError Untrusted(const std::string& message)
    {
        EHttpError error(message);
        error.untrusted_ = true;
        return error;
    }

    // The HTTP status of a refused answer; 0 for connection and body failures.
    int Status() const { return status_; }
    // False when no byte of an answer arrived (refused, silent, reset, cancelled):
    // only then was the server out of reach.
    bool Answered() const { return answered_; }
    bool IsUntrusted() const { return untrusted_; }

    // The proxy at `authority` ("host:port") failed, not the service behind it.
    EHttpError& BlameProxy(std::string authority)
    {
        proxy_ = std::move(authority);
        return *this;
    }
    // "" unless the proxy was at fault.
    const std::string& Proxy() const { return proxy_; }

    // The TLS layer failed (handshake or record), not the service's answer.
    EHttpError& BlameSecureConnection()
    {
        secureConnection_ = true;
        return *this;
    }
    bool InSecureConnection() const { return secureConnection_; }

    // The service asked for a client certificate, which this program never sends.
    EHttpError& WantsClientCertificate()
    {
        clientCertificate_ = true;
        return *this;
    }
    bool WantedClientCertificate() const { return clientCertificate_; }

private:
    int status_;
    bool answered_;
    bool untrusted_ = false;
    bool secureConnection_ = false;
    bool clientCertificate_ = false;
    std::string proxy_;
};
