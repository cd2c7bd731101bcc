// The generated version header agrees with itself and with the text the
// loaded library gives.
#include <gtest/gtest.h>

#include <string>

#include "Ferrin.h"
#include "protocol/CFL_Message.h"

TEST(Version, HeaderNumbersStringAndLibraryTextAgree) {
    const std::string numbers = std::to_string(FERRIN_VERSION_MAJOR) + "." + std::to_string(FERRIN_VERSION_MINOR) +
                                "." + std::to_string(FERRIN_VERSION_PATCH);
    EXPECT_EQ(numbers, FERRIN_VERSION_STRING);
    EXPECT_NE(std::string(CFLMessage::GetLibInfo()).find(" " FERRIN_VERSION_STRING ","), std::string::npos)
        << CFLMessage::GetLibInfo();
}
