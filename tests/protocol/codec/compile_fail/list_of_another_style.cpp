// A URL-form list handed to a TinyXML reader: the TinyXML walkers take only
// the knobs cfl::tinyXml() makes.
#include <stdint.h>

#include "protocol/CFL_Message.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"

namespace {

struct Answer : CFLMessageResponse {
    uint32_t id;
    char name[8];
};

struct AnswerPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::id);
        f("name", &M::name);
    }
};

}  // namespace

int readAnswer(Answer& a, char* data, int len) { return cfl::readTinyXml<AnswerPairs>(a, data, len); }
