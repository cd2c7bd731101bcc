// A list whose read order names an entry twice (and another not at all):
// its readers refuse it at compile time.
#include <stdint.h>

#include "protocol/CFL_Message.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"

namespace {

struct Answer : CFLMessageResponse {
    uint32_t id;
    char name[8];
    uint32_t count;
};

struct AnswerElements {
    static constexpr auto kKnobs = cfl::tinyXml().readOrder({1, 1, 0});
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::id);
        f("name", &M::name);
        f("count", &M::count);
    }
};

}  // namespace

int readAnswer(Answer& a, char* data, int len) { return cfl::readTinyXml<AnswerElements>(a, data, len); }
