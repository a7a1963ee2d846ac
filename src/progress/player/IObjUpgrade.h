#pragma once

namespace dralm {

/// Something that climbs a chain of table rows, one row for each purchase.
class IObjUpgrade {
public:
    virtual ~IObjUpgrade() = default;

    /// The id of the current row; 0 while locked.
    virtual int LevelID() const = 0;
    /// The gold that the next row costs; 0 at the top of the chain.
    virtual double UpgradePrice() const = 0;
    virtual int CurLevel() const = 0;
    virtual bool CanUpgrade() const = 0;
    /// Takes no gold. Changes nothing at the top of the chain.
    virtual void Upgrade() = 0;
};

}  // namespace dralm
