// Visibility of the stand-in library's API.
#ifndef QRN_EXPORT_H
#define QRN_EXPORT_H

#define QRN_API __attribute__((visibility("default")))

#endif
