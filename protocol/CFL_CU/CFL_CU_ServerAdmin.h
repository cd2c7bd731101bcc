// Server administration of a domain: the description of one server
// ("GetServerDesc"), the status of the servers at a level
// ("GetServersStatus"), a status report ("ReportServerStatus") and the
// restart of one server ("RestartServer").
//
//   GetServerDesc, RestartServer   UrlHelper  serverCode=3&serverType=12&domainID=D-1
//   GetServersStatus               UrlHelper  level=-1&domainID=
//   ReportServerStatus             the head alone, content type 5
//   answers                        the head alone
//
// Numbers travel as signed decimals, the domain as it stands (nothing is
// escaped). The report and what the four answers return travel as a body the
// hosts supply (inline, or as the large body when it is long); these classes
// pass it through untouched.
#ifndef CFL_CU_SERVERADMIN_H
#define CFL_CU_SERVERADMIN_H

#include "../../zuvodirurad_standin/DStr.h"
#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// The request writers replace the whole body with their pairs. Their readers
// give the bytes used, -1 when the frame does not parse, -2 when a body below
// 8192 bytes has not fully arrived; the inline body is read also when
// Content-Length announces 8192 or more, and an absent key gives 0 or an
// empty domain.

class FERRIN_API CFLGetServerDescRequest : public CFLMessageRequest {
public:
    CFLGetServerDescRequest();
    ~CFLGetServerDescRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    qrn::DStr domainID;  // "domainID", taken whole
    int32 serverCode;    // "serverCode"
    int32 serverType;    // "serverType"
};

class FERRIN_API CFLGetServersStatusRequest : public CFLMessageRequest {
public:
    CFLGetServersStatusRequest();
    ~CFLGetServersStatusRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    qrn::DStr domainID;  // "domainID", taken whole
    int32 level;         // "level"
};

// The head with the request URL and content type 5; the report is the body
// the host placed (Content-Length its text's length) or the large body it
// attached (Content-Length that body's length). The reader takes the head in
// the large-2 shape and no body.
class FERRIN_API CFLReportServerStatusRequest
    : public CFLHeadRequest<cfl::UrlKind::Plain, cfl::Shape::Large2, CONTENT_TYPE_OCTET_STREAM> {
public:
    CFLReportServerStatusRequest();
    ~CFLReportServerStatusRequest() override;
};

class FERRIN_API CFLRestartServerRequest : public CFLMessageRequest {
public:
    CFLRestartServerRequest();
    ~CFLRestartServerRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    qrn::DStr domainID;  // "domainID", taken whole
    int32 serverCode;    // "serverCode"
    int32 serverType;    // "serverType"
};

// The answers: the head alone with the body the host supplies, read in the
// large-2 shape (no body read).
class FERRIN_API CFLGetServerDescResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLGetServerDescResponse();
    ~CFLGetServerDescResponse() override;
};

class FERRIN_API CFLGetServersStatusResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLGetServersStatusResponse();
    ~CFLGetServersStatusResponse() override;
};

class FERRIN_API CFLReportServerStatusResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLReportServerStatusResponse();
    ~CFLReportServerStatusResponse() override;
};

class FERRIN_API CFLRestartServerResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLRestartServerResponse();
    ~CFLRestartServerResponse() override;
};

#endif
