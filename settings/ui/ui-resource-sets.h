// The resource sets compiled into the settings application: each a list of
// PNG pictures followed by its XRC files, made into byte arrays at build time
// (cmake/embed-files.cmake) from the files in resources/ and the pictures
// that tools/draw-pictures.py draws.
#pragma once

#include <cstddef>

// One file: its name in the memory file system below "XRC/", its bytes and
// MIME type, and for the layout of a single window made on demand the
// window's name (empty or null for a picture and for a layout loaded with
// the set).
struct ResourceFile {
    const char* name;
    const unsigned char* bytes;
    std::size_t size;
    const char* mimeType;
    const char* window = nullptr;
};

// A set: its two letters and its files in ascending number, the XRC files
// (type "text/xml") after the pictures.
struct ResourceSet {
    const char* letters;
    const ResourceFile* files;
    std::size_t count;
};

// The About picture; the dialog and panel layouts with the tool-bar pictures;
// the preview and button pictures.
extern const ResourceSet kResourceSetAD;
extern const ResourceSet kResourceSetDD;
extern const ResourceSet kResourceSetRD;
