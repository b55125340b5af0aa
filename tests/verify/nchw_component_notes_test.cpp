// The notes of the basic components, as the dispatcher reaches them once the verification has
// installed its writers.
#include "joint_dispatch.h"

#include "olist_listing.h"
#include "plat_cp850.h"

#include <gtest/gtest.h>

#include <string>

namespace BRACKET_TEST_FILE_ID {

TEST(NchwComponentNotes, DispatcherWritesTheVerificationsNotes) {
    test_support::Listing l;
    EXPECT_EQ(Joint_Note_Component_Needed(l.f, 4), 0);
    EXPECT_EQ(Joint_Note_Component_Not_Needed(l.f), 0);
    const std::string text = plat::cp850_to_utf8(l.text());
    EXPECT_NE(text.find("Grundkomponente 4 muss zur Bestimmung der effektiven Breiten ebenfalls berechnet werden "),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Die Berechnung der Grundkomponente ist nicht erforderlich "), std::string::npos);
    EXPECT_EQ(Joint_Note_Component_Needed(nullptr, 5), 0);
}

}  // namespace BRACKET_TEST_FILE_ID
