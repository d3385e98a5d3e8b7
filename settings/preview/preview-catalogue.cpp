// The picture catalogue: one loaded picture per name for the whole run.
#include "settings/preview/preview-catalogue.h"

#include <map>

const wxImage& CataloguePicture(const std::string& name) {
    static std::map<std::string, wxImage> pictures;
    auto found = pictures.find(name);
    if (found == pictures.end()) found = pictures.emplace(name, LoadXrcImage(wxString::FromUTF8(name))).first;
    return found->second;
}
