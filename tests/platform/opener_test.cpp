#include "support/fakes.h"

TEST(Opener, DialsNumbersAndOpensNothingLocal)
{
    const std::pair<QString, QString> cases[] = {
        {"tel://+7 (701) 123-45-67", "tel:+77011234567"},
        {" https://example.org/a?b=%2B ", "https://example.org/a?b=%2B"},
        {"bank100000000004://pay.example/AbC", "bank100000000004://pay.example/AbC"},
        {"tel://", ""},
        {"FILE:///etc/passwd", ""},
        {"/usr/bin/xterm", ""},
        {"", ""},
    };
    for (const auto& [address, expected] : cases)
        EXPECT_EQ(DesktopOpener::externalUrl(address).value_or(QUrl()).toString(QUrl::FullyEncoded), expected);
}
