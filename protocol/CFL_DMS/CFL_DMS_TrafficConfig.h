// Option-body messages of the device-management server: "TrafficConfig" and
// "CarWIFIState" carry one named option with an open set of named text
// parameters, in both directions.
//
//   body  <?xml version="1.0"?>
//         <option>
//         <TAB><a>1</a>
//         <TAB><b>2</b>
//         </option>
//
// The root element is named after the option; every parameter is one child
// element in ascending byte order of the names (not in the order they were
// set). Values are escaped by the printer and read back unchanged; names are
// written as the host gave them, so a name that is no XML name gives a
// document the receiver cannot parse. The classes fix no parameter names:
// sender and receiver agree on them.
//
// Writing: with an empty option name the frame body travels as it stands
// (empty in a new message); otherwise the document replaces it. A document
// that does not fit the 8191-character inline body is refused (-1), never
// sent cut. Reading: the parameters are emptied and read from the body; a
// body that is no XML leaves no parameters and the option name as it was,
// and is no error.
//
// Each message owns its option body (m_impl) from construction to
// destruction.
#ifndef CFL_DMS_TRAFFICCONFIG_H
#define CFL_DMS_TRAFFICCONFIG_H

#include "../CFL_Message.h"

class MessageOptionBody;

// The base of the option-body messages, on the request side (Base
// CFLMessageRequest: POST to "http://<_destIp>:<_destPort>/<operation>")
// and the answer side (Base CFLMessageResponse: no URL). The texts handed
// out belong to the message and stay valid until that value changes, the
// body is read again or the message is destroyed; they must not be written
// to.
template <class Base>
class FERRIN_API CFLOptionBodyMessage : public Base {
public:
    ~CFLOptionBodyMessage() override;
    // Content type 1, the option body (or the body as it stands), the frame.
    // A document that does not fit the inline body leaves the body unchanged.
    int serialize() override;
    // The bytes used; -1 for a frame that does not parse. A body that has not
    // fully arrived gives -1 for a request and -2 for an answer; an answer
    // announcing 8192 bytes or more is read from what its inline body holds.
    int deserialize(char* buf, int len) override;

    // The option name becomes a copy of name; 0.
    int SetOption(char* name);
    // The option name ("" when none is set).
    char* GetOption();
    // Adds the parameter or replaces its value; 0.
    int SetParam(char* name, char* value);
    // The stored value, or a constant "" when there is no parameter of that
    // name (nothing is added).
    char* GetParam(char* name);

    MessageOptionBody* m_impl;  // owned

protected:
    explicit CFLOptionBodyMessage(uint32 operation);

private:
    CFLOptionBodyMessage(const CFLOptionBodyMessage&) = delete;
    CFLOptionBodyMessage& operator=(const CFLOptionBodyMessage&) = delete;
};
typedef CFLOptionBodyMessage<CFLMessageRequest> CFLOptionBodyRequest;
typedef CFLOptionBodyMessage<CFLMessageResponse> CFLOptionBodyResponse;
extern template class CFLOptionBodyMessage<CFLMessageRequest>;
extern template class CFLOptionBodyMessage<CFLMessageResponse>;

// "TrafficConfig" (2116).
class FERRIN_API CFLTrafficConfigRequest : public CFLOptionBodyRequest {
public:
    CFLTrafficConfigRequest();
    ~CFLTrafficConfigRequest() override;
};
class FERRIN_API CFLTrafficConfigResponse : public CFLOptionBodyResponse {
public:
    CFLTrafficConfigResponse();
    ~CFLTrafficConfigResponse() override;
};

// "CarWIFIState" (2118).
class FERRIN_API CFLCarWifiStateRequest : public CFLOptionBodyRequest {
public:
    CFLCarWifiStateRequest();
    ~CFLCarWifiStateRequest() override;
};
class FERRIN_API CFLCarWifiStateResponse : public CFLOptionBodyResponse {
public:
    CFLCarWifiStateResponse();
    ~CFLCarWifiStateResponse() override;
};

#endif
