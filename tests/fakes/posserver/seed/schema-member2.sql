-- The bill that used a member coupon.
ALTER TABLE member_coupon ADD COLUMN used_accnt VARCHAR(255) DEFAULT '';
-- Which account of a member card a payment line charged (two-account cards).
ALTER TABLE pos_account ADD COLUMN card_accnt_master_id VARCHAR(255) DEFAULT '';
ALTER TABLE pos_account ADD COLUMN card_master_id VARCHAR(255) DEFAULT '';
ALTER TABLE pos_account ADD COLUMN card_tag VARCHAR(255) DEFAULT '';
