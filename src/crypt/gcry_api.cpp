// gcry_api: the table of libgcrypt functions, loaded on demand or linked in.
#include "crypt/gcry_api.h"

#include "out/diagnostics.h"

#ifdef QUELPIX_GCRYPT_SONAME
#include <dlfcn.h>
#endif

// Fills one table of function pointers from a single name list, by run-time symbol lookup or from
// linked-in addresses; until gcry_load runs, every entry is null.
gcry_api gc;

void gcry_load() {
#ifdef QUELPIX_GCRYPT_SONAME
    // The handle stays open because gc points into the library until exit, when wipe_vault still
    // calls gc.free.
    void *lib = dlopen(QUELPIX_GCRYPT_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!lib) warn_exit("can't load %s, which decryption needs.", QUELPIX_GCRYPT_SONAME);
// For example, check_version is looked up as "gcry_check_version".
#define QUELPIX_GCRY_LOAD(name)                                                                                        \
    gc.name = reinterpret_cast<decltype(gc.name)>(dlsym(lib, "gcry_" #name));                                        \
    if (!gc.name) warn_exit("can't load %s, which decryption needs.", QUELPIX_GCRYPT_SONAME);
    QUELPIX_GCRY_FUNCTIONS(QUELPIX_GCRY_LOAD)
#undef QUELPIX_GCRY_LOAD
#else
#define QUELPIX_GCRY_LINK(name) gc.name = &gcry_##name;
    QUELPIX_GCRY_FUNCTIONS(QUELPIX_GCRY_LINK)
#undef QUELPIX_GCRY_LINK
#endif
}
