#include "model/SchemeOnlyAddress.h"

#include <gtest/gtest.h>

#include <string_view>

namespace pandolin {
namespace {

struct AddressCase {
    std::string_view address;
    bool schemeOnly;
};

class SchemeOnlyAddressTest : public testing::TestWithParam<AddressCase> {};

TEST_P(SchemeOnlyAddressTest, TellsAPlaceholderFromAnAddress)
{
    EXPECT_EQ(isSchemeOnlyAddress(GetParam().address), GetParam().schemeOnly) << GetParam().address;
}

// Space around the address is ignored, upper case counts, and the slashes may be missing, but a
// third slash or a host after them is more than a scheme. The scheme has to begin with a letter
// and hold no space, and an empty or blank address has none.
INSTANTIATE_TEST_SUITE_P(
    Addresses, SchemeOnlyAddressTest,
    testing::Values(AddressCase{"http://", true}, AddressCase{"https://", true}, AddressCase{"HTTP://", true},
                    AddressCase{"mailto:", true}, AddressCase{"  http://\r\n", true}, AddressCase{"svn+ssh://", true},
                    AddressCase{"http:", true}, AddressCase{"", false}, AddressCase{"   ", false},
                    AddressCase{"http://example.jp/", false}, AddressCase{"http:///", false},
                    AddressCase{"http://x", false}, AddressCase{"mailto:a@example.jp", false},
                    AddressCase{"://", false}, AddressCase{"1http://", false}, AddressCase{"ht tp://", false},
                    AddressCase{"www.example.jp", false}, AddressCase{"http//", false},
                    // Shift-JIS ｈｔｔｐ：／／ is no scheme.
                    AddressCase{"\x82\x88\x82\x94\x82\x94\x82\x90\x81\x46\x81\x5E\x81\x5E", false}));

} // namespace
} // namespace pandolin
