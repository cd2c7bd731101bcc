/*
 * Carries five customer queries as key and value pairs. Each request has one pair list, which its
 * constructor, serialize() and deserialize() all name as template argument; the three must stay on
 * the same list, or the reader would look for keys the writer never sent. The two list requests
 * begin with a flag of their own and share the pairs behind it. The responses define no fields
 * here: each one only gives its command to CFLHeadResponse.
 */
#include "protocol/CFL_CU/CFL_CU_QueryCustomer.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The pairs of each request in wire order, for writing and reading.
struct CustomerPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_id);
        f("customerCode", &M::_customerCode);
        f("userId", &M::_userId);
    }
};

// Differs from CustomerPairs only in the second key. The reader sets a missing key's field to
// empty, so a body written for one lookup and read as the other loses that value without an error.
struct VideoAlarmDevicePairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_id);
        f("deviceId", &M::_deviceId);
        f("userId", &M::_userId);
    }
};

struct ContactPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_id);
        f("customerId", &M::_customerId);
        f("userId", &M::_userId);
    }
};

// What the two customer lists carry behind their flag.
template <class M, class F>
constexpr void listFilters(F& f) {
    // M cannot be deduced from f, so callers name it. Both list requests must keep these eight
    // members under the same names, or one of them no longer compiles. The visitor comes by
    // reference, so the one that took the flag goes on with the same body.
    f("orgCode", &M::_orgCode);
    f("customerCode", &M::_customerCode);
    f("customerType", &M::_customerType);
    f("beginTime", &M::_beginTime);
    f("endTime", &M::_endTime);
    // Both indexes travel as they are held; nothing here checks that the begin lies before the
    // end.
    f("beginIndex", &M::_beginIndex);
    f("endIndex", &M::_endIndex);
    f("userId", &M::_userId);
}

struct DefendPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The flag is visited before the shared filters because the visiting order is the wire
        // order: a fresh request begins with "defendFlag=-1".
        f("defendFlag", &M::_defendFlag);
        listFilters<M>(f);
    }
};

struct OnlinePairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The key goes out exactly as spelled here. A peer that looks for another spelling finds
        // no such key and reads 0.
        f("onlinFlag", &M::_onlinFlag);
        listFilters<M>(f);
    }
};

}  // namespace

// ---- CU_QueryCustomer ----

CFLCUQueryCustomerRequest::CFLCUQueryCustomerRequest() {
    cfl::initRequest<CustomerPairs>(*this, CFL_CU_QUERY_CUSTOMER);
}
CFLCUQueryCustomerRequest::~CFLCUQueryCustomerRequest() {}
int CFLCUQueryCustomerRequest::serialize() { return cfl::writeUrlHelper<CustomerPairs>(*this); }
int CFLCUQueryCustomerRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<CustomerPairs>(*this, data, len);
}

// The base class name needs no template argument here, since the class already fixed it as
// Shape::Large2 in its declaration.
CFLCUQueryCustomerResponse::CFLCUQueryCustomerResponse() : CFLHeadResponse(CFL_CU_QUERY_CUSTOMER) {}
CFLCUQueryCustomerResponse::~CFLCUQueryCustomerResponse() {}

// ---- CU_QueryVideoAlarmDevice ----

CFLCUQueryVideoAlarmDeviceRequest::CFLCUQueryVideoAlarmDeviceRequest() {
    cfl::initRequest<VideoAlarmDevicePairs>(*this, CFL_CU_QUERY_VIDEOALARMDEVICE);
}
CFLCUQueryVideoAlarmDeviceRequest::~CFLCUQueryVideoAlarmDeviceRequest() {}
int CFLCUQueryVideoAlarmDeviceRequest::serialize() { return cfl::writeUrlHelper<VideoAlarmDevicePairs>(*this); }
int CFLCUQueryVideoAlarmDeviceRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<VideoAlarmDevicePairs>(*this, data, len);
}

CFLCUQueryVideoAlarmDeviceResponse::CFLCUQueryVideoAlarmDeviceResponse()
    : CFLHeadResponse(CFL_CU_QUERY_VIDEOALARMDEVICE) {}
CFLCUQueryVideoAlarmDeviceResponse::~CFLCUQueryVideoAlarmDeviceResponse() {}

// ---- CU_QueryContact ----

CFLCUQueryContactRequest::CFLCUQueryContactRequest() { cfl::initRequest<ContactPairs>(*this, CFL_CU_QUERY_CONTACT); }
CFLCUQueryContactRequest::~CFLCUQueryContactRequest() {}
int CFLCUQueryContactRequest::serialize() { return cfl::writeUrlHelper<ContactPairs>(*this); }
int CFLCUQueryContactRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<ContactPairs>(*this, data, len);
}

CFLCUQueryContactResponse::CFLCUQueryContactResponse() : CFLHeadResponse(CFL_CU_QUERY_CONTACT) {}
CFLCUQueryContactResponse::~CFLCUQueryContactResponse() {}

// ---- CU_QueryDefendCustomer ----

CFLCUQueryDefendCustomerRequest::CFLCUQueryDefendCustomerRequest() {
    cfl::initRequest<DefendPairs>(*this, CFL_CU_QUERY_DEFENDCUSTOMER);
    // Must come after initRequest, which leaves the fields zero or empty and would wipe an earlier
    // -1. A sender that wants flag 0 has to set it.
    _defendFlag = -1;
}
CFLCUQueryDefendCustomerRequest::~CFLCUQueryDefendCustomerRequest() {}
int CFLCUQueryDefendCustomerRequest::serialize() { return cfl::writeUrlHelper<DefendPairs>(*this); }
int CFLCUQueryDefendCustomerRequest::deserialize(char* data, int len) {
    // Replaces the constructor's -1 in any case: with the flag's value when the key came, with 0
    // when it did not.
    return cfl::readUrlHelper<DefendPairs>(*this, data, len);
}

CFLCUQueryDefendCustomerResponse::CFLCUQueryDefendCustomerResponse() : CFLHeadResponse(CFL_CU_QUERY_DEFENDCUSTOMER) {}
CFLCUQueryDefendCustomerResponse::~CFLCUQueryDefendCustomerResponse() {}

// ---- CU_QueryOnlineCustomer ----

CFLCUQueryOnlineCustomerRequest::CFLCUQueryOnlineCustomerRequest() {
    cfl::initRequest<OnlinePairs>(*this, CFL_CU_QUERY_ONLINECUSTOMER);
    // Set after initRequest for the same reason as _defendFlag.
    _onlinFlag = -1;
}
CFLCUQueryOnlineCustomerRequest::~CFLCUQueryOnlineCustomerRequest() {}
int CFLCUQueryOnlineCustomerRequest::serialize() { return cfl::writeUrlHelper<OnlinePairs>(*this); }
int CFLCUQueryOnlineCustomerRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<OnlinePairs>(*this, data, len);
}

CFLCUQueryOnlineCustomerResponse::CFLCUQueryOnlineCustomerResponse() : CFLHeadResponse(CFL_CU_QUERY_ONLINECUSTOMER) {}
CFLCUQueryOnlineCustomerResponse::~CFLCUQueryOnlineCustomerResponse() {}

// One request and one response line per command; a message class added above needs its own line
// here as well.
CFL_REQUEST_FACTORY(CFLCUQueryCustomerRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryCustomerResponse)
CFL_REQUEST_FACTORY(CFLCUQueryVideoAlarmDeviceRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryVideoAlarmDeviceResponse)
CFL_REQUEST_FACTORY(CFLCUQueryContactRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryContactResponse)
CFL_REQUEST_FACTORY(CFLCUQueryDefendCustomerRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryDefendCustomerResponse)
CFL_REQUEST_FACTORY(CFLCUQueryOnlineCustomerRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryOnlineCustomerResponse)
