// http_get, http_post_string, http_get_file and http_request, with the result maps of Other event 62.
#pragma once

void HttpBuiltins_Register();
