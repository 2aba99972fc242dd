# The page of --html carries its style and script inside the binary: each
# asset becomes a string of a generated header, made again when one changes.
set(QUELPIX_HTML_ASSETS ${CMAKE_SOURCE_DIR}/src/render/html/assets)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${QUELPIX_HTML_ASSETS}/page.css ${QUELPIX_HTML_ASSETS}/page.js
             ${QUELPIX_HTML_ASSETS}/html_assets.h.in)
file(READ ${QUELPIX_HTML_ASSETS}/page.css QUELPIX_PAGE_CSS)
file(READ ${QUELPIX_HTML_ASSETS}/page.js QUELPIX_PAGE_JS)
foreach(asset QUELPIX_PAGE_CSS QUELPIX_PAGE_JS)
  # Either would end its raw string, or the page's element, early.
  if(${asset} MATCHES "\\)qpxasset\"|</script|</style")
    message(FATAL_ERROR "${asset}: holds a sequence that would end it early")
  endif()
endforeach()
configure_file(${QUELPIX_HTML_ASSETS}/html_assets.h.in
               ${CMAKE_BINARY_DIR}/generated/html_assets.h @ONLY)
