// News and phone subscriptions of the client unit:
//
//   "CU_GetNews"            fetch news by type and news id
//   "CU_NotifyNewsRequest"  a news notice with a flag and a news id
//   "cuPhoneSubscribe"      a user subscribes (or unsubscribes) a phone to
//                           push notices
//
//   requests  UrlHelper body, content type 5, e.g.
//               _type=-1&_new=n7
//               _flag=2&_newsId=n7
//               userId=4294967295&phoneId=p&appId=-2&push_type=apns&
//               is_subscribe=1&language=en&timefmt=24&dbOper=-1
//   answers   head only
//
// The news id of "CU_GetNews" travels under "_new", that of
// "CU_NotifyNewsRequest" under "_newsId". "userId" is unsigned ("%u"), the
// other numbers are signed decimals. Texts travel unescaped: the reader
// splits at every "&" and a pair at its last "=", and trims nothing. Every
// field is set by a reading: a key that does not come gives 0 or "".
#ifndef CFL_CU_NEWS_H
#define CFL_CU_NEWS_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// serialize(): the request URL, the pairs (the body replaced) and the frame.
class FERRIN_API CFLCU_GetNewsRequest : public CFLMessageRequest {
public:
    CFLCU_GetNewsRequest();
    ~CFLCU_GetNewsRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _type;         // "_type"
    char _newsId[1024];  // "_new"
};

// Head only; a Content-Length of 8192 or more is taken at once, a short
// inline body gives -2.
class FERRIN_API CFLCU_GetNewsResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCU_GetNewsResponse();
    ~CFLCU_GetNewsResponse() override;
};

class FERRIN_API CFLCU_NotifyNewsRequestRequest : public CFLMessageRequest {
public:
    CFLCU_NotifyNewsRequestRequest();
    ~CFLCU_NotifyNewsRequestRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _flag;         // "_flag"
    char _newsId[1024];  // "_newsId"
};

// Head only; any body shorter than its Content-Length gives -1.
class FERRIN_API CFLCU_NotifyNewsRequestResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLCU_NotifyNewsRequestResponse();
    ~CFLCU_NotifyNewsRequestResponse() override;
};

class FERRIN_API CFLCUPhoneSubscribeRequest : public CFLMessageRequest {
public:
    CFLCUPhoneSubscribeRequest();
    ~CFLCUPhoneSubscribeRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _userId;       // "userId", "%u"
    char _phoneId[256];   // "phoneId"
    int32 _appId;         // "appId"
    char _push_type[64];  // "push_type"
    int32 _is_subscribe;  // "is_subscribe"
    char _language[32];   // "language"
    char _timefmt[32];    // "timefmt"
    int32 _dbOper;        // "dbOper"
};

// Head only; a Content-Length of 8192 or more is taken at once, a short
// inline body gives -2.
class FERRIN_API CFLCUPhoneSubscribeResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUPhoneSubscribeResponse();
    ~CFLCUPhoneSubscribeResponse() override;
};

#endif
