// Which addresses reach the system's opener: web pages and the game's own pages, nothing else.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/data/Assets.h"
#include "platform/device/Device.h"
#include "platform/device/UrlPolicy.h"
#include "support/TempDir.h"

// Feeds IsOpenableUrl a table of addresses against a temporary pages directory, then sends a few
// through Device::OpenURL to see which reach the urlOpener callback. The first test builds real
// files, since a file address is accepted only for an existing page under that directory. The
// second needs no files and watches the callback and the recorded list.
TEST(UrlPolicy, WebPagesAndShippedPagesOpenNothingElse) {
    test::TempDir dir;
    std::filesystem::create_directory(dir / "pages");
    std::ofstream(dir / "pages" / "privacy.html") << "<p>privacy</p>";
    // Exists on disk next to the pages directory, so the cases that point at it are refused for
    // where it lies and not because it is missing.
    std::ofstream(dir / "secret.html") << "<p>not shipped</p>";
    const std::string page = (dir / "pages" / "privacy.html").string();
    const std::pair<std::string, bool> cases[] = {
        {"https://savannahunt.games/privacy-policy", true},
        {"http://example.com/", true},
        {"HTTPS://example.com/x?y=1", true},
        {"file://" + page, true},
        {"file://" + page + "#section", true},
        {"file://" + (dir / "secret.html").string() + "#" + page, false},
        {"file://" + (dir / "pages" / "..%2Fsecret.html").string(), false},
        {"file://" + (dir / "pages" / ".." / "secret.html").string(), false},
        {"file://" + (dir / "pages" / "missing.html").string(), false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"https:///etc", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--flag", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"market://details?id=x", false},
        {"--help", false},
        {"", false},
        {"https://example.com/" + std::string(3000, 'a'), false},
    };
    for (const auto& [url, openable] : cases) {
        // Fresh for each case, so a reason left by an earlier refusal cannot satisfy the check
        // below.
        std::string why;
        EXPECT_EQ(engine::IsOpenableUrl(url, dir / "pages", why), openable) << url << " " << why;
        if (!openable) {
            EXPECT_FALSE(why.empty()) << url;
        }
    }
}

// The opener the window sets gets exactly the allowed addresses; every ask is recorded.
TEST(UrlPolicy, DeviceHandsOnlyAllowedAddressesToItsOpener) {
    engine::Device device;
    std::vector<std::string> opened;
    device.urlOpener = [&opened](const std::string& url) { opened.push_back(url); };
    device.OpenURL("https://savannahunt.games/privacy-policy");
    device.OpenURL("javascript:alert(1)");
    device.OpenURL("file:///etc/passwd");
    EXPECT_EQ(opened, std::vector<std::string>{"https://savannahunt.games/privacy-policy"});
    // Three asks, one opened: a refused address is still recorded.
    EXPECT_EQ(device.openedUrls.size(), 3u);
}
