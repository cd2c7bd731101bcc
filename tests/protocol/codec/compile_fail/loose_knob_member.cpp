// A list that states a knob as a member of its own (kLine) instead of in
// kKnobs: no walker reads such a member, so the walkers refuse the list.
#include <stdint.h>

#include "protocol/CFL_Message.h"
#include "protocol/codec/CFL_UrlFormCodec.h"

namespace {

struct Answer : CFLMessageResponse {
    uint32_t id;
};

struct AnswerPairs {
    static constexpr auto kKnobs = cfl::urlForm().pairBuf(128);
    static constexpr int kLine = 128;
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::id);
    }
};

}  // namespace

int writeAnswer(Answer& a) { return cfl::writeForm<AnswerPairs>(a); }
