/*
 * Decides whether an address may be opened and, if not, says why. IsOpenableUrl checks length and
 * characters first, then the scheme: web addresses need only a host, while file URLs go on to
 * IsShippedPage. There the path is unescaped, then resolved, and only then compared with the pages
 * folder, since an earlier comparison would miss a ".." written as %2e%2e. The reason is written
 * only on refusal.
 */
#include "platform/device/UrlPolicy.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The prefix must be lower case, as only the text is folded.
bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// %XX escapes of a file URL's path; false on a broken escape or an escaped NUL.
bool Unescape(const std::string& text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must be there: a "%4" at the end is refused.
        if (i + 2 >= text.size()) return false;
        const int high = HexDigit(text[i + 1]);
        const int low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0 || (high == 0 && low == 0)) return false;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return true;
}

// Compares whole path components, so /data/pages-old is not inside /data/pages. The folder itself
// does not count as inside, and both paths must already be resolved.
bool IsInside(const fs::path& file, const fs::path& dir) {
    auto f = file.begin();
    for (auto d = dir.begin(); d != dir.end(); ++d, ++f)
        if (f == file.end() || *f != *d) return false;
    return f != file.end();
}

bool IsShippedPage(const std::string& url, const fs::path& pagesDir, std::string& why) {
    // A "#section" names a place on the page, not part of the file's name.
    const std::string address =
        url.substr(7, url.find('#') == std::string::npos ? std::string::npos : url.find('#') - 7);
    std::string path;
    if (!Unescape(address, path) || path.empty() || path[0] != '/') {
        why = "not a file URL of an absolute path";
        return false;
    }
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(pagesDir, ec);
    if (pagesDir.empty() || ec) {
        why = "the game's data folder is unknown";
        return false;
    }
    // Resolves "..", symbolic links and the like before the test.
    const fs::path page = fs::weakly_canonical(fs::path(path), ec);
    // Taken from the resolved path, so a symbolic link is judged by its target's extension, not
    // its own.
    const std::string extension = page.extension().string();
    if (ec || !IsInside(page, root) || !fs::is_regular_file(page, ec) ||
        (extension != ".html" && extension != ".htm")) {
        why = "only pages the game ships in " + root.string() + " open as files";
        return false;
    }
    return true;
}

}  // namespace

bool IsOpenableUrl(const std::string& url, const fs::path& pagesDir, std::string& why) {
    if (url.empty() || url.size() > kMaxUrlLength) {
        why = "empty or too long";
        return false;
    }
    const bool plain = std::all_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up would be negative and fail the test; as
        // unsigned they pass, so UTF-8 is allowed.
        const auto byte = static_cast<unsigned char>(c);
        return byte > 0x20 && byte != 0x7f;
    });
    if (!plain) {
        why = "holds spaces or control characters";
        return false;
    }
    for (std::string_view scheme : {"http://", "https://"}) {
        if (!StartsWithNoCase(url, scheme)) continue;
        if (url.size() == scheme.size() || url[scheme.size()] == '/') {
            why = "no host";
            return false;
        }
        return true;
    }
    if (StartsWithNoCase(url, "file://")) return IsShippedPage(url, pagesDir, why);
    why = "only http, https and the game's own pages are opened";
    return false;
}

}  // namespace engine
