/*
 * Relays an option text and named parameters between two clients in an XML body held by a
 * MessageOptionBody that each message owns. The camera ids, and the request's grade, are members
 * that travel as ordinary parameters: serialize() copies them into the option body before writing,
 * and deserialize() copies them out after a successful read. Other parameters stay in the option
 * body and are reached through SetParam() and GetParam(). Both directions share the templates
 * below and differ in field list, URL and read shape.
 */
#include "protocol/CFL_CU/CFL_CU_CUToCU.h"

#include <stdio.h>
#include <string.h>

#include <new>

#include "DStr.h"
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/CFL_CU/MessageOptionBody.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
#include "protocol/codec/CFL_XmlHelperCodec.h"

namespace {

// The fields that travel as parameters of the option body, for both
// directions.
struct RelayParams {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("from", &M::_fromCameraID);
        f("to", &M::_toCameraID);
    }
};
struct GradedRelayParams {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // Extends the common list instead of repeating it; the answer uses the short list because
        // it has no _grade member.
        RelayParams::fields<M>(f);
        f("grade", &M::_grade);
    }
};

// Texts within their width, the grade as a signed decimal. false when a
// parameter cannot be stored.
template <class List, class M>
bool putParams(M& m) {
    // Members win over parameters: a "from" set through SetParam() is replaced here by
    // _fromCameraID when the message is serialized.
    bool ok = true;
    cfl::eachField<List>(m, [&](const char* name, const auto& v) {
        using T = std::remove_cv_t<std::remove_reference_t<decltype(v)>>;
        if constexpr (std::is_array<T>::value) {
            // SetParam stands before "&& ok" so that it still runs after an earlier failure; one
            // bad field does not keep the others from being stored.
            ok = m._impl->SetParam(name, cfl::fieldText(v).c_str()) == 0 && ok;
        } else {
            // The longest int, "-2147483648", needs 12 bytes with its NUL.
            char text[16];
            snprintf(text, sizeof text, "%d", (int)v);
            ok = m._impl->SetParam(name, text) == 0 && ok;
        }
    });
    return ok;
}

// Every field from its parameter: a text cut to its width (empty when
// absent), the grade by the decimal conversion of its text.
template <class List, class M>
void takeParams(M& m) {
    cfl::eachField<List>(m, [&](const char* name, auto& v) {
        using T = std::remove_reference_t<decltype(v)>;
        if constexpr (std::is_array<T>::value)
            cfl::copyText(v, m._impl->GetParam(name));
        else
            v = (T)qrn::DStr(m._impl->GetParam(name)).asInt();
    });
}

template <class List, class M>
int writeRelay(M& m) {
    // The order matters: the body is built from the option body, so the members must be in it
    // first. A failure returns before the content type is set or the frame is written.
    if (!putParams<List>(m) || cfl::writeOptionBody(m, *m._impl) < 0) return -1;
    m.contentType = CONTENT_TYPE_XML;
    return cfl::writeFrame(m);
}

template <class List, class M>
int readRelay(M& m, char* data, int len, cfl::Shape shape) {
    int used = cfl::readOptionFrame(m, *m._impl, data, len, shape, true);
    // Only a positive result means a message was read; on 0 or an error the members keep their
    // earlier values.
    if (used > 0) takeParams<List>(m);
    return used;
}

template <class M>
M* cloneRelay(M& m) {
    M* copy = nullptr;
    try {
        // The constructor also allocates the option body, so the catch covers a failure of either
        // allocation.
        copy = new M;
    } catch (...) {
        return nullptr;
    }
    m._impl->GetAllParam(copy->_impl);
    // A copy whose option cannot be stored is deleted and null returned, so the caller never gets
    // one with parameters but no option. A returned copy belongs to the caller.
    if (copy->_impl->SetOption(m._impl->GetOption()) < 0) {
        delete copy;
        return nullptr;
    }
    return copy;
}

}  // namespace

CFLCUToCURequest::CFLCUToCURequest() : _fromCameraID(), _toCameraID(), _grade(0), _impl(new MessageOptionBody) {
    // NoFields leaves the members alone, so the initialiser list above has to set them.
    cfl::initRequest<cfl::NoFields>(*this, CFL_CU_CU_TO_CU);
}
CFLCUToCURequest::~CFLCUToCURequest() { delete _impl; }

int CFLCUToCURequest::serialize() {
    // Written here and not in writeRelay, which the answer shares and which therefore sets no
    // request URL.
    cfl::writeRequestUrl(*this);
    return writeRelay<GradedRelayParams>(*this);
}
int CFLCUToCURequest::deserialize(char* data, int len) {
    return readRelay<GradedRelayParams>(*this, data, len, cfl::Shape::Plain);
}

int CFLCUToCURequest::SetOption(char* option) { return _impl->SetOption(option); }
char* CFLCUToCURequest::GetOption() { return cfl::optionText(_impl->GetOption()); }
int CFLCUToCURequest::SetParam(char* name, char* value) { return _impl->SetParam(name, value); }
char* CFLCUToCURequest::GetParam(char* name) { return cfl::optionText(_impl->GetParam(name)); }
CFLCUToCURequest* CFLCUToCURequest::cloneParam() { return cloneRelay(*this); }
void CFLCUToCURequest::getAllParam(std::map<std::string, std::string>& params) { _impl->GetAllParam(params); }

CFLCUToCUResponse::CFLCUToCUResponse() : _fromCameraID(), _toCameraID(), _impl(new MessageOptionBody) {
    cfl::initResponse<cfl::NoFields>(*this, CFL_CU_CU_TO_CU);
}
CFLCUToCUResponse::~CFLCUToCUResponse() { delete _impl; }

int CFLCUToCUResponse::serialize() { return writeRelay<RelayParams>(*this); }
int CFLCUToCUResponse::deserialize(char* data, int len) {
    // Unlike the request's Plain shape, Large2 accepts a Content-Length of 8192 or more with the
    // body to follow as the large body.
    return readRelay<RelayParams>(*this, data, len, cfl::Shape::Large2);
}

int CFLCUToCUResponse::SetOption(char* option) { return _impl->SetOption(option); }
char* CFLCUToCUResponse::GetOption() { return cfl::optionText(_impl->GetOption()); }
int CFLCUToCUResponse::SetParam(char* name, char* value) { return _impl->SetParam(name, value); }
char* CFLCUToCUResponse::GetParam(char* name) { return cfl::optionText(_impl->GetParam(name)); }
CFLCUToCUResponse* CFLCUToCUResponse::cloneParam() { return cloneRelay(*this); }
void CFLCUToCUResponse::getAllParam(std::map<std::string, std::string>& params) { _impl->GetAllParam(params); }

CFL_REQUEST_FACTORY(CFLCUToCURequest)
CFL_RESPONSE_FACTORY(CFLCUToCUResponse)
