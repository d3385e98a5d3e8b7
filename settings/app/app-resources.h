// The compiled-in resource sets of the settings application: each registers
// its files in the memory file system and loads its XRC file.
#pragma once

void InitXmlResourceDD();
void InitXmlResourceRD();
void InitXmlResourceAD();
