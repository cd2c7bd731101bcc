// Visibility of the library's API. Everything is hidden by default; classes
// and functions that hosts use carry FERRIN_API.
#ifndef QB_EXPORT_H
#define QB_EXPORT_H

#define FERRIN_API __attribute__((visibility("default")))
#define FERRIN_LOCAL __attribute__((visibility("hidden")))

#endif
