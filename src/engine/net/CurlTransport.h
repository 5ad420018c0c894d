#pragma once

#include <map>
#include <memory>

#include "engine/net/HttpTransport.h"

// Carries web requests over the real network, without ever blocking a frame. It speaks only HTTP and HTTPS, verifies
// certificates, and follows no redirect, which could take an account's token to another host.
class CurlTransport : public HttpTransport {
public:
    CurlTransport();
    ~CurlTransport() override;

    void Start(Ticket ticket, const HttpRequest& request) override;
    std::vector<Answer> Transfer() override;
    bool IsReachable(std::string_view url) const override;

private:
    class Exchange;

    std::shared_ptr<void> multi;
    // By curl's handle.
    std::map<void*, std::unique_ptr<Exchange>> exchanges;
};
