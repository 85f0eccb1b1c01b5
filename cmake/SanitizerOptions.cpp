// Sanitizer defaults for every executable of a sanitizer build.
//
// GCC 12's runtime intercepts __tls_get_addr and misreads some dynamic TLS blocks (those of
// dlopen'ed drivers such as Mesa's) as old glibc headers; the leak checker's thread tracer then
// crashes at exit now and then, failing a run that found no leak. Leaving the call alone costs
// nothing the checks need.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
