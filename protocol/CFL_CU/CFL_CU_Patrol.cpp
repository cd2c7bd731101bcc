/*
 * Turns the simple patrol items into key=value bodies and back, with no format logic of its own.
 * One pair list per item ties each key to a member, and the request's constructor, serialize() and
 * deserialize() pass that same list to the shared helpers, so writing and reading cannot disagree
 * on the keys. The answers only name their operation; their reading and writing come from the base
 * class. A new field therefore needs a member in the header and a line in the list, but no change
 * to the methods.
 */
#include "protocol/CFL_CU/CFL_CU_Patrol.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The pairs of each item in body order, which is also the order of the
// members, put behind the text the host left in the body; the readers keep
// the first 1023 bytes of a longer pair.
struct PersonPairs {
    // The size covers a whole pair: key, "=" and value. The widest texts here are 256-byte
    // members, so "linkaddress=" (12 bytes) with 255 characters makes 267 bytes and fits; a member
    // of 1024 bytes or more would not be read back in full.
    static constexpr auto kKnobs = cfl::urlForm().pairBuf(1024);
    // M is the request class, so &M::_id finds the _id declared there before an inherited one. An
    // array's width is part of its pointer type, char (M::*)[32] for _personId, so a width changed
    // in the header needs no edit here.
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_id);
        f("personid", &M::_personId);
        f("personname", &M::_personName);
        f("linkphone", &M::_linkPhone);
        f("linkaddress", &M::_linkAddress);
        f("groupid", &M::_groupId);
        f("remark", &M::_remark);
        f("opttype", &M::_optType);
    }
};

struct AddressPairs {
    static constexpr auto kKnobs = cfl::urlForm().pairBuf(1024);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_id);
        f("addressid", &M::_addressId);
        f("addressname", &M::_addressName);
        f("groupid", &M::_groupId);
        f("remark", &M::_remark);
        f("state", &M::_state);
        f("opttype", &M::_optType);
    }
};

// With _id 7, _eventId "E1", _describe "door", _remark "ok" and _optType 1 the body is
// "id=7&eventid=E1&describe=door&remark=ok&opttype=1".
struct EventPairs {
    static constexpr auto kKnobs = cfl::urlForm().pairBuf(1024);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_id);
        f("eventid", &M::_eventId);
        f("describe", &M::_describe);
        f("remark", &M::_remark);
        f("opttype", &M::_optType);
    }
};

struct StickPairs {
    static constexpr auto kKnobs = cfl::urlForm().pairBuf(1024);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_id);
        f("stickid", &M::_stickId);
        f("stickattribute", &M::_stickAttribute);
        f("remark", &M::_remark);
        // A number, while "stickattribute" is text: the list states no format, so the member's
        // type alone decides how a pair is written and read.
        f("sticktype", &M::_stickType);
        f("opttype", &M::_optType);
    }
};

struct AddressGroupsPairs {
    static constexpr auto kKnobs = cfl::urlForm().pairBuf(1024);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_id);
        f("groupid", &M::_groupId);
        f("groupname", &M::_groupName);
        // This member has 64 bytes where the texts around it have 256, so a path keeps at most 63
        // characters on reading.
        f("picrootpath", &M::_picRootPath);
        f("remark", &M::_remark);
        f("opttype", &M::_optType);
    }
};

struct CallRecordPairs {
    static constexpr auto kKnobs = cfl::urlForm().pairBuf(1024);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_id);
        // The member has 20 bytes and so takes 19 characters, just enough for a time written as
        // YYYY-MM-DD hh:mm:ss.
        f("patrolcalltime", &M::_callTime);
        f("personid", &M::_replyPersonCode);
        // The width differs from the address item's: "addressid" fills 256 bytes here but 32
        // there, so a value of 40 characters is kept whole in this request and cut to 31 in the
        // other.
        f("addressid", &M::_replyPersonGroup);
        f("lowdomainuser", &M::_lowDomainUserName);
        f("lowdomainusergroup", &M::_lowDomainUserGroupName);
        f("cappicrootpath", &M::_capPicPath);
        f("remark", &M::_remark);
        f("state", &M::_state);
        f("opttype", &M::_optType);
    }
};

}  // namespace

// ---- cuPatrolPerson ----

CFLCUPatrolPersonRequest::CFLCUPatrolPersonRequest() { cfl::initRequest<PersonPairs>(*this, CFL_CU_PATROL_PERSON); }
// There is nothing to free, because the fields are numbers and arrays inside the object.
CFLCUPatrolPersonRequest::~CFLCUPatrolPersonRequest() {}
int CFLCUPatrolPersonRequest::serialize() { return cfl::appendFields<PersonPairs>(*this); }
// Reading a second body into the same object keeps the first body's values for keys the second one
// lacks; use a new request where that matters.
int CFLCUPatrolPersonRequest::deserialize(char* data, int len) { return cfl::readForm<PersonPairs>(*this, data, len); }

// The base is CFLHeadResponse<cfl::Shape::Plain>; its name can stand without the argument inside
// the derived class. The operation constant must be the one the request uses, so that both belong
// to the same operation.
CFLCUPatrolPersonResponse::CFLCUPatrolPersonResponse() : CFLHeadResponse(CFL_CU_PATROL_PERSON) {}
CFLCUPatrolPersonResponse::~CFLCUPatrolPersonResponse() {}

// ---- cuPatrolAddress ----

CFLCUPatrolAddressRequest::CFLCUPatrolAddressRequest() { cfl::initRequest<AddressPairs>(*this, CFL_CU_PATROL_ADDRESS); }
CFLCUPatrolAddressRequest::~CFLCUPatrolAddressRequest() {}
int CFLCUPatrolAddressRequest::serialize() { return cfl::appendFields<AddressPairs>(*this); }
int CFLCUPatrolAddressRequest::deserialize(char* data, int len) {
    return cfl::readForm<AddressPairs>(*this, data, len);
}

CFLCUPatrolAddressResponse::CFLCUPatrolAddressResponse() : CFLHeadResponse(CFL_CU_PATROL_ADDRESS) {}
CFLCUPatrolAddressResponse::~CFLCUPatrolAddressResponse() {}

// ---- cuPatrolEvent ----

CFLCUPatrolEventRequest::CFLCUPatrolEventRequest() { cfl::initRequest<EventPairs>(*this, CFL_CU_PATROL_EVENT); }
CFLCUPatrolEventRequest::~CFLCUPatrolEventRequest() {}
int CFLCUPatrolEventRequest::serialize() { return cfl::appendFields<EventPairs>(*this); }
int CFLCUPatrolEventRequest::deserialize(char* data, int len) { return cfl::readForm<EventPairs>(*this, data, len); }

CFLCUPatrolEventResponse::CFLCUPatrolEventResponse() : CFLHeadResponse(CFL_CU_PATROL_EVENT) {}
CFLCUPatrolEventResponse::~CFLCUPatrolEventResponse() {}

// ---- cuPatrolStick ----

CFLCUPatrolStickRequest::CFLCUPatrolStickRequest() { cfl::initRequest<StickPairs>(*this, CFL_CU_PATROL_STICK); }
CFLCUPatrolStickRequest::~CFLCUPatrolStickRequest() {}
int CFLCUPatrolStickRequest::serialize() { return cfl::appendFields<StickPairs>(*this); }
int CFLCUPatrolStickRequest::deserialize(char* data, int len) { return cfl::readForm<StickPairs>(*this, data, len); }

CFLCUPatrolStickResponse::CFLCUPatrolStickResponse() : CFLHeadResponse(CFL_CU_PATROL_STICK) {}
CFLCUPatrolStickResponse::~CFLCUPatrolStickResponse() {}

// ---- cuPatrolAddressGroups ----

CFLCUPatrolAddressGroupsRequest::CFLCUPatrolAddressGroupsRequest() {
    // The list goes to the constructor helper too, so a member missing from the list is unknown to
    // initRequest as well as to the writer and the reader.
    cfl::initRequest<AddressGroupsPairs>(*this, CFL_CU_PATROL_ADDRESS_GROUPS);
}
CFLCUPatrolAddressGroupsRequest::~CFLCUPatrolAddressGroupsRequest() {}
int CFLCUPatrolAddressGroupsRequest::serialize() { return cfl::appendFields<AddressGroupsPairs>(*this); }
int CFLCUPatrolAddressGroupsRequest::deserialize(char* data, int len) {
    return cfl::readForm<AddressGroupsPairs>(*this, data, len);
}

CFLCUPatrolAddressGroupsResponse::CFLCUPatrolAddressGroupsResponse() : CFLHeadResponse(CFL_CU_PATROL_ADDRESS_GROUPS) {}
CFLCUPatrolAddressGroupsResponse::~CFLCUPatrolAddressGroupsResponse() {}

// ---- cuPatrolCallRecord ----

CFLCUPatrolCallRecordRequest::CFLCUPatrolCallRecordRequest() {
    cfl::initRequest<CallRecordPairs>(*this, CFL_CU_PATROL_CALL_RECORD);
}
CFLCUPatrolCallRecordRequest::~CFLCUPatrolCallRecordRequest() {}
int CFLCUPatrolCallRecordRequest::serialize() { return cfl::appendFields<CallRecordPairs>(*this); }
int CFLCUPatrolCallRecordRequest::deserialize(char* data, int len) {
    return cfl::readForm<CallRecordPairs>(*this, data, len);
}

CFLCUPatrolCallRecordResponse::CFLCUPatrolCallRecordResponse() : CFLHeadResponse(CFL_CU_PATROL_CALL_RECORD) {}
CFLCUPatrolCallRecordResponse::~CFLCUPatrolCallRecordResponse() {}

// One line for each request and response class above; a new operation needs its own pair of lines
// here. They stand outside the unnamed namespace and take no semicolon.
CFL_REQUEST_FACTORY(CFLCUPatrolPersonRequest)
CFL_RESPONSE_FACTORY(CFLCUPatrolPersonResponse)
CFL_REQUEST_FACTORY(CFLCUPatrolAddressRequest)
CFL_RESPONSE_FACTORY(CFLCUPatrolAddressResponse)
CFL_REQUEST_FACTORY(CFLCUPatrolEventRequest)
CFL_RESPONSE_FACTORY(CFLCUPatrolEventResponse)
CFL_REQUEST_FACTORY(CFLCUPatrolStickRequest)
CFL_RESPONSE_FACTORY(CFLCUPatrolStickResponse)
CFL_REQUEST_FACTORY(CFLCUPatrolAddressGroupsRequest)
CFL_RESPONSE_FACTORY(CFLCUPatrolAddressGroupsResponse)
CFL_REQUEST_FACTORY(CFLCUPatrolCallRecordRequest)
CFL_RESPONSE_FACTORY(CFLCUPatrolCallRecordResponse)
