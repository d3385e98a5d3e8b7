// The compiled-in resource sets registered for a test program without a
// display, as the application registers them: add
//   const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ResourceSetsEnvironment);
#pragma once

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/xrc/xmlres.h>

#include "settings/ui/ui-resource-sets.h"
#include "settings/ui/ui-resources.h"

class ResourceSetsEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        wxImage::AddHandler(new wxPNGHandler);
        wxXmlResource::Get()->AddHandler(new wxImageXmlHandler);
        wxXmlResource::Get()->InitAllHandlers();
        InitXmlResourceDD();
        InitXmlResourceRD();
        InitXmlResourceAD();
    }
};
