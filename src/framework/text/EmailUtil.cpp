/*
 * Opens a mailto link; escaping keeps an & or a line break in the subject or body from breaking
 * the link apart.
 */
#include "framework/text/EmailUtil.h"

#include <fmt/core.h>

#include "engine/net/Url.h"
#include "engine/system/Browser.h"

void EmailUtil::Send(std::string_view toEmail, std::string_view subject, std::string_view body) {
    Browser::Open(fmt::format("mailto:{}?subject={}&body={}", toEmail, Url::Escape(subject), Url::Escape(body)));
}
