// Definitions of the operation table's factories. The source of every
// message class instantiates the factory of each of its classes:
//
//     CFL_REQUEST_FACTORY(CFLHeartBeatRequest)
//     CFL_RESPONSE_FACTORY(CFLHeartBeatResponse)
//
// and its row in protocol/CFL_OperationRows.inc names the two classes.
//
// This header and the body-style codecs (CFL_*Codec.h) are internal and never
// installed: include them from a message's .cpp, never from its .h (the
// headers hosts get are chosen in cmake/FerrinInstall.cmake).
#ifndef CFL_FACTORY_H
#define CFL_FACTORY_H

#include "../CFL_Message.h"

template <class T>
CFLMessageRequest* protocolPduRequestFatcory() {
    return new T;
}

template <class T>
CFLMessageResponse* protocolPduResponseFatcory() {
    return new T;
}

#define CFL_REQUEST_FACTORY(T) template CFLMessageRequest* protocolPduRequestFatcory<T>();
#define CFL_RESPONSE_FACTORY(T) template CFLMessageResponse* protocolPduResponseFatcory<T>();

#endif
