#pragma once
// The disc menu: pages of album thumbnails with numbered names and arrows to the neighbouring
// pages.

namespace vistrola {

class Project;

// Albums per menu page (DiscMenuPageIcons: 2, 4 or 6); a value outside those counts as 4.
int MenuIcons(const Project &project);

// Number of menu pages: albums div icons per page, plus one for a remainder.
int MenuPageCount(const Project &project);

} // namespace vistrola
