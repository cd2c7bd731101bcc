/*
 * Asks for the servers of one unit type and sorts the received document into two maps with the
 * server id as key. The request is a single form pair and the answer's own codec handles the head
 * alone, so the receiver must call decode() with the body and the type it asked for. decode()
 * turns the type into an element name, and the shared list reader then calls back for each server.
 */
#include "protocol/CFL_CU/CFL_CU_GetServerList.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_ServerListCodec.h"

namespace {

struct ListPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("type", &M::_type);
    }
};

// The element names of the server-list document by unit type. Types 28 and
// 44 are spelt "SCS" and "SCS_CC" here, unlike the unit table.
const struct {
    int type;
    const char* name;
} kServerNames[] = {
    {4, "DMS"},      {11, "PES"},      {12, "PCS"},          {13, "PTS"},          {15, "ASC"},   {16, "ADS"},
    {21, "ADP"},     {23, "VQDS"},     {24, "APP_SNAP"},     {25, "APP_ALARMOUT"}, {28, "SCS"},   {29, "IVSFPTS"},
    {30, "MCDDOOR"}, {31, "MCDALARM"}, {32, "MCDGATE"},      {33, "MCDLED"},       {34, "MCDPE"}, {40, "FQS"},
    {44, "SCS_CC"},  {47, "OSS"},      {70, "UpdateServer"}, {103, "MGW"},         {105, "DGW"},  {106, "PATROL"},
    {123, "OSSM"},   {129, "MXS"},     {137, "CMU"},
};

// A linear search, so the rows need no order. Type 44 gives "SCS_CC"; type 14 has no row and gives
// null, which decode() turns into -1.
const char* serverName(int type) {
    for (const auto& n : kServerNames)
        if (n.type == type) return n.name;
    return nullptr;
}

}  // namespace

CFLCUGetServerListRequest::CFLCUGetServerListRequest() { cfl::initRequest<ListPairs>(*this, CFL_CU_GET_SERVER_LIST); }
CFLCUGetServerListRequest::~CFLCUGetServerListRequest() {}

int CFLCUGetServerListRequest::serialize() { return cfl::writeForm<ListPairs>(*this); }

int CFLCUGetServerListRequest::deserialize(char* data, int len) { return cfl::readForm<ListPairs>(*this, data, len); }

CFLCUGetServerListResponse::CFLCUGetServerListResponse() : CFLHeadResponse(CFL_CU_GET_SERVER_LIST) {}
CFLCUGetServerListResponse::~CFLCUGetServerListResponse() {}

int CFLCUGetServerListResponse::decode(const char* xml, int len, int type) {
    const char* name = serverName(type);
    // Tested before any reading, so these failures leave both maps as they were.
    if (xml == nullptr || len < 0 || name == nullptr) return -1;
    return cfl::readServerList(xml, len, name, cfl::ServerListDoc::Ctc,
                               [this](const cfl::ListedServer& s, cfl::RecordBudget& budget) {
                                   // The addresses go in first, so a server that fails here leaves
                                   // no code behind.
                                   int r = cfl::addServer(*this, _serverMap, s, budget);
                                   // A server without a code ends here, so a lookup in _codeMap
                                   // must allow for an id that only _serverMap has.
                                   if (r < 0 || !s.hasOrgCode) return r;
                                   // The cost is charged before the entry is stored: id "7" with
                                   // code "001" takes the pair's size plus 4. A repeated id is
                                   // charged again although it only replaces its code.
                                   if (!budget.take(sizeof(mapCodes::value_type) + s.id.size() + s.orgCode.size()))
                                       return -1;
                                   _codeMap[s.id] = s.orgCode;
                                   return 0;
                               });
}

CFL_REQUEST_FACTORY(CFLCUGetServerListRequest)
CFL_RESPONSE_FACTORY(CFLCUGetServerListResponse)
