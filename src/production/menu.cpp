#include "production/menu.h"

#include "model/project.h"

namespace vistrola {

int MenuIcons(const Project &project)
{
    const int k = project.DiscMenuPageIcons;
    return k == 2 || k == 4 || k == 6 ? k : 4;
}

int MenuPageCount(const Project &project)
{
    const int n = int(project.Albums.size());
    const int k = MenuIcons(project);
    return n / k + (n % k != 0 ? 1 : 0);
}

} // namespace vistrola
